/*
 * Builds the calendar page's labelled year and month boxes on the skinned background and fills
 * them through CalendarChoices. When the page is left, it finds the boxes again by their ids,
 * insists on a year, creates the document and stores year and month in its root.
 */
#include "wizard/CalendarDataDialog.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "controls/BitmapPanel.h"
#include "wizard/CalendarChoices.h"
#include "wizard/SkinnedPage.h"
#include "dialogs/PageMessages.h"
#include "workmodes/NewProductRequest.h"

#include <wx/combobox.h>
#include <wx/stattext.h>

namespace {
// The forward button stands opposite the back button, on the 900 pixels
// wide skin as the heading.
const wxPoint kForwardPosition(790, 549);

struct Row
{
    const char* label;
    int id;
    int y;
};
const Row kRows[] = {{"Jahr:", CalendarDataDialog::ID_YEAR, 371}, {"Startmonat:", CalendarDataDialog::ID_MONTH, 411}};
constexpr int kLabelX = 100;
constexpr int kBoxX = 200;

// The id passed here is what lets OnLeave find the box again with FindWindow.
wxComboBox* AddRow(wxWindow* background, const Row& row)
{
    new wxStaticText(background, wxID_ANY, row.label, wxPoint(kLabelX, row.y));
    return new wxComboBox(background, row.id, wxString(), wxPoint(kBoxX, row.y), wxDefaultSize, 0, nullptr,
                          wxCB_READONLY);
}
}

CalendarDataDialog::CalendarDataDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request)
    : MainDialogPlugin(style, host), m_request(request)
{
    wxWindow* background = SkinnedPage::Build(style, this, "heading-pagecount", wxID_BACKWARD);
    wxComboBox* years = AddRow(background, kRows[0]);
    wxComboBox* months = AddRow(background, kRows[1]);
    CalendarChoices::Fill(years, months);
    // Sized after filling, so that the best size accounts for the entries.
    years->SetSize(years->GetBestSize());
    months->SetSize(months->GetBestSize());
    SkinnedPage::AddRoundButton(style, background, wxID_FORWARD, "button-next", "button-act-next", kForwardPosition);
}

bool CalendarDataDialog::OnLeave()
{
    const auto* years = dynamic_cast<wxComboBox*>(FindWindow(ID_YEAR));
    const auto* months = dynamic_cast<wxComboBox*>(FindWindow(ID_MONTH));
    if (!years || !months)
        return false;
    const wxString year = years->GetValue();
    // A year is required before CreateDocument, so no calendar is made without one.
    if (year.empty()) {
        PageMessages::Warn(this, wxString::FromUTF8("Bitte wählen Sie ein Jahr aus."));
        return false;
    }
    Book* calendar = m_request.CreateDocument();
    // A failed CreateDocument returns false without a message.
    if (!calendar)
        return false;
    CalendarChoices::Store(year, CalendarChoices::ChosenMonth(months), calendar->GetRoot());
    return true;
}
