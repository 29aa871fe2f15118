/*
 * Builds the template page as a column: a heading at one and a half times the dialog font, a
 * framed panel holding the explanation and the TemplateListBox, and a right-aligned row of three
 * buttons. OnEnter empties and repaints the grid, then refills it, with the cell for no template
 * first. OnLeave turns the selected cell into a template book applied to the request or a package
 * name stored on the document. OnButton maps the three button ids to Proceed arguments.
 */
#include "wizard/TemplateSelectDialog.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateObject.h"
#include "catalogue/TemplatePackage.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomPanel.h"
#include "controls/CustomButton2.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/ApplyTemplateBook.h"
#include "wizard/TemplateListBox.h"
#include "wizard/TemplateOffer.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// Spacings in pixels handed to the sizers below; kGap is also the space between the buttons.
constexpr int kSideMargin = 40;
constexpr int kTopGap = 12;
constexpr int kHeadingGap = 8;
constexpr int kGap = 20;

// The %s is filled with the label of the cell for no template when the frame is built; the literal
// is UTF-8 because of its umlauts.
const char* const kExplanation =
    "Sie können einzelne Seiten jederzeit ändern. Wenn Sie \"Verwenden\" das erste Mal klicken,\n"
    "lädt das Programm die Vorlage auf Ihren Rechner. Dieser Vorgang kann ggf. eine kurze Zeit dauern.\n\n"
    "Wenn Sie keine Vorlage verwenden möchten, wählen Sie \"%s\".";

struct ButtonSpec
{
    int id;
    const char* label;
};
// This order is the left-to-right order of the button row, and each id here is the one bound to
// OnButton in the constructor.
const ButtonSpec kButtons[] = {{wxID_CANCEL, "Abbrechen"}, {wxID_BACKWARD, "< Zurück"}, {wxID_OK, "Gestalten"}};

wxFont OneAndAHalf(wxFont font)
{
    // The size is multiplied before it is divided, on the fractional point size, so 9 pt becomes
    // 13.5 pt rather than a truncated value.
    font.SetFractionalPointSize(font.GetFractionalPointSize() * 3 / 2);
    return font;
}
}

TemplateSelectDialog::TemplateSelectDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                                           const wxString& headline, const wxString& noTemplateLabel,
                                           const wxString& noTemplateBitmap, bool showPageCounts)
    : MainDialogPlugin(style, host), m_request(request)
{
    auto* heading = new InfoPanel(style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, "InfoPanel");
    heading->SetFont(OneAndAHalf(GetFont()));
    heading->SetForegroundColour(style->GetHeadlineColour());
    heading->SetText(headline);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kTopGap);
    column->Add(heading, 0, wxEXPAND);
    column->AddSpacer(kHeadingGap);
    // Only the frame has proportion 1, so it takes all the spare height while the heading and the
    // buttons keep their natural size.
    column->Add(BuildFrame(noTemplateLabel, noTemplateBitmap, showPageCounts), 1, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(BuildButtons(), 0, wxALIGN_RIGHT);
    column->AddSpacer(kGap);
    auto* margins = new wxBoxSizer(wxHORIZONTAL);
    // The margins apply to the left and right only; the vertical spacing comes from the spacers in
    // the column.
    margins->Add(column, 1, wxEXPAND | wxLEFT | wxRIGHT, kSideMargin);
    SetSizer(margins);

    // Binding per id means that only these three buttons reach OnButton; a button event with any
    // other id is not handled here.
    for (const ButtonSpec& button : kButtons)
        Bind(wxEVT_BUTTON, &TemplateSelectDialog::OnButton, this, button.id);
}

wxWindow* TemplateSelectDialog::BuildFrame(const wxString& noTemplateLabel, const wxString& noTemplateBitmap,
                                           bool showPageCounts)
{
    ControlDecorator* frame = GetStyle()->CreatePageFrame(this);
    frame->SetLabel(wxString::FromUTF8("Wählen Sie eine Vorlage"));
    auto* inside = new CustomPanel(GetStyle(), frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel");
    auto* text = new wxStaticText(inside, wxID_ANY, wxString());
    // SetLabelText shows ampersands in the text literally instead of reading them as mnemonics.
    text->SetLabelText(wxString::Format(wxString::FromUTF8(kExplanation), noTemplateLabel));
    m_list = new TemplateListBox(noTemplateLabel, noTemplateBitmap, showPageCounts, GetStyle(), inside, ID_LIST);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(text, 0, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(m_list, 1, wxEXPAND);
    inside->SetSizer(column);
    frame->SetControl(inside);
    return frame;
}

wxSizer* TemplateSelectDialog::BuildButtons()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const ButtonSpec& button : kButtons) {
        // A gap goes before every button except the first, so the three buttons get two gaps
        // between them.
        if (row->GetItemCount() > 0)
            row->AddSpacer(kGap);
        row->Add(GetStyle()->CreateButton(this, button.id, wxString::FromUTF8(button.label)));
    }
    return row;
}

// The empty page is drawn before the previews are looked for, which may
// take a download.
void TemplateSelectDialog::OnEnter()
{
    m_list->Clear();
    Layout();
    Refresh();
    Update();
    // A request whose page count comes from its pictures gets background packages; any other
    // request gets the books matching its document, which is an empty list while it has no
    // document.
    const std::vector<TemplateObject*> offered = m_request.IsPageCountFromPictures()
                                                     ? TemplateOffer::BackgroundPackages(m_request)
                                                     : TemplateOffer::MatchingBooks(m_request.GetDocument());
    // The null entry is added first, so the cell for no template is always cell 0, even when
    // nothing else is offered.
    m_list->AddTemplate(nullptr);
    for (TemplateObject* object : offered)
        m_list->AddTemplate(object);
    // Laid out again because the cells were added after the earlier layout.
    Layout();
}

bool TemplateSelectDialog::OnLeave()
{
    Book* document = m_request.GetDocument();
    if (!document)
        return false;
    // Null covers both the cell for no template and no selection at all; either one clears the
    // document's package name and lets the page be left.
    TemplateObject* chosen = m_list->GetSelection();
    if (!chosen) {
        document->GetRoot().SetPackage(wxString());
        return true;
    }
    // The result of applying the book decides whether the page is left.
    if (auto* book = dynamic_cast<TemplateBook*>(chosen))
        return ApplyTemplateBook(this, m_request, *book);
    // A background package: only its name is recorded, for the automatic
    // fill that follows.
    if (!FetchTemplatePackage(this, *chosen))
        return false;
    const TemplatePackage* package = chosen->GetPackage();
    // A chosen object without a package records an empty name, the same as choosing no template.
    document->GetRoot().SetPackage(package ? package->GetName() : wxString());
    return true;
}

void TemplateSelectDialog::OnButton(wxCommandEvent& event)
{
    // "Gestalten" passes 1 and "Abbrechen" 0; "< Zurück", the only other bound id, falls to the
    // default and passes -1.
    switch (event.GetId()) {
    case wxID_OK:
        Proceed(1);
        break;
    case wxID_CANCEL:
        Proceed(0);
        break;
    default:
        Proceed(-1);
        break;
    }
}
