/*
 * Builds the layout page from a row holding the explanation and a LayoutSelectBox, with a button
 * row below it. On entry the box is shown the document, filtered to content layouts. On leaving,
 * the chosen name is looked up in the document's page layout and applied to each page.
 */
#include "wizard/LayoutSelectDialog.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "catalogue/LayoutKeywords.h"
#include "catalogue/PageLayout.h"
#include "controls/CustomButton2.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "controls/pickers/LayoutSelectBox.h"

#include <wx/sizer.h>

namespace {
constexpr int kGap = 20;
constexpr int kButtonGap = 8;
// First, last, left and right pages: the content range.
constexpr int kContentRange = PageRange::First | PageRange::Last | PageRange::Left | PageRange::Right;

const char* const kExplanation =
    "Bitte wählen Sie ein Layout für Ihr Lorvanta. Sie können einzelne Seiten später jederzeit frei gestalten.";
}

// The document is held as a reference to a pointer, so a document made after construction is seen;
// the pointer variable it refers to must outlive the page.
LayoutSelectDialog::LayoutSelectDialog(Book* const& document, const GuiStyle* style, MainDialog* host)
    : MainDialogPlugin(style, host), m_document(document)
{
    auto* explanation = new InfoPanel(style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, "InfoPanel");
    explanation->SetText(wxString::FromUTF8(kExplanation));
    m_box = new LayoutSelectBox(style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, "ImageSelectBox");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Both get proportion 1, so the explanation and the box share the row's width equally, with 20
    // px between them.
    row->Add(explanation, 1, wxEXPAND);
    row->AddSpacer(kGap);
    row->Add(m_box, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer(1);
    // The stretch spacer and the button both have proportion 1, so the button takes about the
    // right half of the width left beside the 20 px spacer.
    buttons->Add(style->CreateButton(this, wxID_OK, "Buch gestalten"), 1);
    buttons->AddSpacer(kGap);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    column->AddSpacer(kButtonGap);
    column->Add(buttons, 0, wxEXPAND);
    SetSizer(column);
}

void LayoutSelectDialog::OnEnter()
{
    m_box->SetBook(m_document);
    m_box->SetRangeFilter(kContentRange);
}

wxString LayoutSelectDialog::GetSelectedLayoutName() const
{
    return m_box->GetSelectedLayoutName();
}

bool LayoutSelectDialog::OnLeave()
{
    // With no document yet, leaving is allowed and nothing changes.
    if (!m_document)
        return true;
    BookRoot& root = m_document->GetRoot();
    const ContentLayout* layout = root.GetPageLayout().FindContentLayout(GetSelectedLayoutName());
    if (!layout)
        return true;
    // Every page from 0 to GetPageCount() - 1 gets the same ContentLayout pointer.
    for (unsigned i = 0; i < root.GetPageCount(); ++i)
        root.GetPage(i)->ApplyContentLayout(layout);
    return true;
}
