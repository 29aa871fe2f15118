/*
 * Turns the zero-based page index into the one-based label: index 0 gives "Seite 1".
 */
#include "editor/legends/SinglePageNumberLegend.h"

#include "editor/navigation/NavigationStrategy.h"

wxString SinglePageNumberLegend::GetLeftText() const
{
    return PageText(GetNavigation().GetCurrentPage() + 1);
}
