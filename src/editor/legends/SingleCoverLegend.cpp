/*
 * Page index 0 is named the front cover; every other index the back.
 */
#include "editor/legends/SingleCoverLegend.h"

#include "editor/navigation/NavigationStrategy.h"

wxString SingleCoverLegend::GetLeftText() const
{
    return GetNavigation().GetCurrentPage() == 0 ? L"Vorderseite" : L"Rückseite";
}
