/*
 * Gives the setup pages their shared parts. A page wraps each column with AddFramedPanel and
 * FillPanel. It then passes the columns' sizer to LayOutPage, with a headline from MakeHeadline,
 * or to LayOutFramedPage. Both layouts add the Cancel/OK row whose ids ProceedOn answers.
 * CurrentPrices and Refuse link a page to the application's price list and to its warning box.
 */
#include "wizard/setup/SetupPageParts.h"

#include "book/ApplicationShell.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomPanel.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "dialogs/DialogParts.h"
#include "dialogs/MainDialogPlugin.h"
#include "dialogs/PageMessages.h"
#include "render/FontRegistry.h"
#include "wizard/RequestCatalogue.h"

#include <wx/sizer.h>

#include <algorithm>

namespace {
constexpr int kMargin = 40;
constexpr int kTop = 12;
constexpr int kGap = 8;
constexpr int kSpace = 20;

const GuiStyle* StyleOf(CustomPanel* page)
{
    return page->GetStyle();
}

// The interface fonts are designed in pixels (a point was a pixel where
// they were drawn): the headline scales the pixel size in whole pixels.
wxFont EnlargedFont(const wxFont& font)
{
    // For example, a 9-point font at 96 DPI is 12 pixels and becomes 18. At 11 points, 14.67
    // rounds to 15, and 15 * 3 / 2 truncates to 22.
    const int pixels = wxRound(font.GetFractionalPointSize() * GetScreenDPI() / 72.0);
    return GuiStyle::WithPixelSize(font, pixels * 3 / 2);
}
} // namespace

namespace SetupPageParts {

const PriceModel* CurrentPrices()
{
    ApplicationShell* shell = ApplicationShell::Get();
    // Without an application shell no prices are asked for.
    return shell ? shell->EnsureCurrentPrices() : nullptr;
}

CustomPanel* AddFramedPanel(CustomPanel* page, const char* title, wxSizer* sizer, int proportion)
{
    CustomPanel* panel = nullptr;
    // MakeSection creates the panel through its out parameter. SetControl puts the panel inside
    // the frame, and the frame, not the panel, joins the sizer.
    ControlDecorator* frame = DialogParts::MakeSection(*StyleOf(page), page, title, panel);
    frame->SetControl(panel);
    sizer->Add(frame, proportion, wxEXPAND);
    return panel;
}

void FillPanel(CustomPanel* panel, wxWindow* content)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // With proportion 1 and wxEXPAND the content fills the whole panel in both directions.
    sizer->Add(content, 1, wxEXPAND);
    panel->SetSizer(sizer);
}

InfoPanel* MakeHeadline(CustomPanel* page, const wxString& text)
{
    auto* headline = new InfoPanel(StyleOf(page), page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "InfoPanel");
    headline->SetFont(EnlargedFont(page->GetFont()));
    headline->SetForegroundColour(StyleOf(page)->GetHeadlineColour());
    headline->SetText(text);
    return headline;
}

wxSizer* MakeButtonRow(CustomPanel* page)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The stretch spacer pushes both buttons to the right edge.
    row->AddStretchSpacer();
    row->Add(StyleOf(page)->CreateButton(page, wxID_CANCEL, "Abbrechen"));
    row->AddSpacer(kSpace);
    row->Add(StyleOf(page)->CreateButton(page, wxID_OK, "Weiter >"));
    return row;
}

void LayOutPage(CustomPanel* page, InfoPanel* headline, wxSizer* content)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kTop);
    column->Add(headline, 0, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(content, 1, wxEXPAND);
    column->AddSpacer(kSpace);
    column->Add(MakeButtonRow(page), 0, wxEXPAND);
    column->AddSpacer(kSpace);
    // The outer horizontal box puts the 40-pixel margins on both sides of the vertical column.
    auto* margins = new wxBoxSizer(wxHORIZONTAL);
    margins->AddSpacer(kMargin);
    margins->Add(column, 1, wxEXPAND);
    margins->AddSpacer(kMargin);
    page->SetSizer(margins);
}

void LayOutFramedPage(CustomPanel* page, wxSizer* content)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(content, 1, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(MakeButtonRow(page), 0, wxEXPAND);
    // No spacers are added around the column, so the host's frame alone gives the page its edges.
    page->SetSizer(column);
}

bool ProceedOn(MainDialogPlugin* page, int id)
{
    if (id == wxID_OK)
        page->Proceed(1);
    else if (id == wxID_CANCEL)
        page->Proceed(0);
    else
        return false;
    return true;
}

bool Refuse(CustomPanel* page, const wxString& message)
{
    PageMessages::Warn(page, message);
    return false;
}

} // namespace SetupPageParts
