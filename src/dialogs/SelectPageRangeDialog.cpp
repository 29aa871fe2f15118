/*
 * Offers three or four page ranges in one group, the spread only when facing, and turns the chosen
 * id into a range code.
 */
#include "dialogs/SelectPageRangeDialog.h"

#include <wx/sizer.h>

namespace {
enum ChoiceId { kThisPage = 6000, kThisSpread = 6001, kPlainPages = 6002, kAllPages = 6003 };
}

SelectPageRangeDialog::SelectPageRangeDialog(bool facing, const GuiStyle* style, wxWindow* parent,
                                             const wxString& title)
    : FramedDialog(style, parent, title)
{
    std::vector<Choice> choices = {{kThisPage, "diese Seite"},
                                   {kPlainPages, "alle Seiten ohne Hintergrundbild"},
                                   {kAllPages, "alle Seiten (Hintergrundbilder werden entfernt)"}};
    if (facing)
        choices.insert(choices.begin() + 1, {kThisSpread, "diese Doppelseite"});
    FinishLayout("Hintergrundfarbe anwenden", MakeChoices(choices));
}

int SelectPageRangeDialog::GetRange() const
{
    if (IsChosen(kThisPage))
        return 0;
    if (IsChosen(kPlainPages))
        return 2;
    if (IsChosen(kAllPages))
        return 3;
    // The fallback 1 is reached when none of the other three is chosen; only the spread choice is
    // left, and it exists only when facing.
    return 1;
}
