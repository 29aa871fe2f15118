/*
 * Offers one group of three cover choices or two page choices, and turns the chosen id into a
 * number for the caller.
 */
#include "dialogs/SelectPageDialog.h"

#include <wx/sizer.h>

namespace {
enum ChoiceId { kBackOrLeft = 6000, kSpine = 6001, kFrontOrRight = 6002 };
}

SelectPageDialog::SelectPageDialog(bool cover, const GuiStyle* style, wxWindow* parent, const wxString& title)
    : FramedDialog(style, parent, title)
{
    std::vector<Choice> choices;
    if (cover)
        choices = {{kBackOrLeft, "Rückseite"}, {kSpine, "Buchrücken"}, {kFrontOrRight, "Vorderseite"}};
    else
        choices = {{kBackOrLeft, "Links"}, {kFrontOrRight, "Rechts"}};
    FinishLayout(wxString::FromUTF8("Bitte wählen Sie die Seite"), MakeChoices(choices));
}

int SelectPageDialog::GetSelection() const
{
    if (IsChosen(kBackOrLeft))
        return 0;
    if (IsChosen(kFrontOrRight))
        return 1;
    // Neither back/left nor front/right chosen means the spine, the only other choice, which is
    // offered only for a cover.
    return 2;
}
