/*
 * Builds two groups of choices side by side, the box kinds and the page range, and maps the chosen
 * ids to the values callers read after OK.
 */
#include "dialogs/SelectElementRangeDialog.h"

#include <wx/sizer.h>

namespace {
// Ids of the choices, given to MakeChoices and tested with IsChosen.
enum ChoiceId { kOwnKind = 6000, kBothKinds = 6001, kThisPage = 6002, kThisSpread = 6003, kAllPages = 6004 };
}

SelectElementRangeDialog::SelectElementRangeDialog(bool facing, bool imageBox, const GuiStyle* style,
                                                   wxWindow* parent, const wxString& title)
    : FramedDialog(style, parent, title), m_facing(facing)
{
    std::vector<Choice> kinds;
    if (imageBox)
        kinds = {{kOwnKind, "Bildboxen"}, {kBothKinds, "Bild- und Textboxen"}};
    else
        kinds = {{kOwnKind, "Textboxen"}, {kBothKinds, "Text- und Bildboxen"}};
    // Only one "here" choice is offered: the spread when facing, else the page.
    const Choice here = facing ? Choice{kThisSpread, "auf dieser Doppelseite"} : Choice{kThisPage, "auf dieser Seite"};
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    groups->Add(MakeChoices(kinds), 1);
    groups->Add(MakeChoices({here, {kAllPages, "auf allen Seiten"}}), 1);
    FinishLayout(wxString::FromUTF8("Farbe und Breite des Rahmens für diese Box übertragen auf"), groups);
}

bool SelectElementRangeDialog::IncludesOtherBoxKind() const
{
    return !IsChosen(kOwnKind);
}

int SelectElementRangeDialog::GetRange() const
{
    // Not facing: 0 for this page, else 2; facing: 1 for this spread, else 2. Any state without
    // the "here" choice counts as all pages.
    if (!m_facing)
        return IsChosen(kThisPage) ? 0 : 2;
    return IsChosen(kThisSpread) ? 1 : 2;
}
