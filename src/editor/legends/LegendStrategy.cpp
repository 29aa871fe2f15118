/*
 * Gives every legend kind the navigation's book root and the common page label.
 */
#include "editor/legends/LegendStrategy.h"

#include "editor/navigation/NavigationStrategy.h"

BookRoot& LegendStrategy::GetRoot() const
{
    return m_navigation->GetRoot();
}

wxString LegendStrategy::PageText(size_t number)
{
    // Numbers are used as given, so number 3 reads "Seite 3".
    return wxString::Format("Seite %zu", number);
}
