/*
 * Builds the calendar setup page: a flow of format buttons, one per calendar layout sorted by
 * width and numbered from ID_FIRST_FORMAT, above a row with the year and start-month boxes that
 * CalendarChoices fills. Pressing a format selects it alone; the buttons are found again by
 * walking consecutive ids from ID_FIRST_FORMAT until one is missing, so their ids must stay
 * gapless. OnLeave checks format and year, fixes the rest of the request, creates the document and
 * writes the year and month into its root through CalendarChoices.
 */
#include "wizard/setup/NewCalendarDialog.h"

#include "book/Book.h"
#include "catalogue/Cover.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomPanel.h"
#include "dialogs/DialogParts.h"
#include "controls/CustomText.h"
#include "controls/FlowSizer.h"
#include "controls/LargeCustomButton.h"
#include "wizard/RequestCatalogue.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/CalendarChoices.h"
#include "wizard/setup/SetupPageParts.h"

#include <wx/sizer.h>

#include <algorithm>
#include <memory>

using DialogParts::Utf8;

namespace {
constexpr int kGap = 8;
constexpr int kSpace = 20;
constexpr unsigned kCalendarPages = 12;
const char* const kChooseCalendar = "Bitte wählen Sie einen Kalender aus.";
const char* const kChooseYear = "Bitte wählen Sie ein Jahr aus.";

// The price under a format: that of one copy of its smallest page count with
// its first cover; empty when any of these is missing.
wxString StartingPrice(const PageLayout& layout, const PriceModel* prices)
{
    const CoverMap& covers = layout.GetCovers();
    if (!prices || covers.GetKeys().IsEmpty())
        return wxString();
    // The cover under the first key stands for the format.
    const Cover& cover = *covers.Get(covers.GetKeys()[0]);
    const wxArrayInt& pageCounts = prices->CopyCountPrices(layout, cover, 1);
    // Only the first entry is priced; an empty list or a negative first entry such as -1 gives no
    // price and so a disabled format.
    if (pageCounts.IsEmpty() || pageCounts[0] < 0)
        return wxString();
    const std::unique_ptr<ItemPrice> price(
        prices->PriceItem(layout, cover, static_cast<unsigned>(pageCounts[0]), 1, nullptr));
    return price && price->HasPrice() ? FormatMoney(price->GetPrice()) : wxString();
}

// The calendar layouts by outer width; equal widths keep the file's order.
std::vector<const PageLayout*> FormatsByWidth()
{
    std::vector<const PageLayout*> formats = RequestCatalogue::LayoutsOf({ProductType::Calendar});
    // stable_sort keeps equal widths in catalogue order, which std::sort does not promise.
    std::stable_sort(formats.begin(), formats.end(), [](const PageLayout* a, const PageLayout* b) {
        return a->GetOuterSize().x < b->GetOuterSize().x;
    });
    return formats;
}
} // namespace

NewCalendarDialog::NewCalendarDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                                     const wxString& infoText)
    : MainDialogPlugin(style, host), m_request(request)
{
    auto* content = new wxBoxSizer(wxVERTICAL);
    CustomPanel* panel = SetupPageParts::AddFramedPanel(this, "1. Wählen Sie das Format", content, 1);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(BuildFormats(panel), 1, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(BuildDateRow(panel), 0, wxEXPAND);
    panel->SetSizer(column);

    SetupPageParts::LayOutPage(this, SetupPageParts::MakeHeadline(this, infoText), content);
    Bind(wxEVT_BUTTON, &NewCalendarDialog::OnButton, this);
}

wxSizer* NewCalendarDialog::BuildFormats(wxWindow* parent)
{
    auto* grid = new FlowSizer(kGap, kGap, wxALIGN_CENTRE_HORIZONTAL);
    const PriceModel* prices = SetupPageParts::CurrentPrices();
    // The ids run up from ID_FIRST_FORMAT without gaps, which OnButton and GetSelectedLayoutName
    // rely on to stop at the first missing id.
    int id = ID_FIRST_FORMAT;
    for (const PageLayout* layout : FormatsByWidth())
        grid->Add(BuildFormat(parent, id++, *layout, prices));
    return grid;
}

// The format's picture above its name and price; a format without a price
// cannot be chosen.
wxSizer* NewCalendarDialog::BuildFormat(wxWindow* parent, int id, const PageLayout& layout,
                                        const PriceModel* prices)
{
    const wxBitmap& picture = *ResourceRegistry::GetBitmap("calendar-" + layout.GetName());
    // The skin bitmap "calendar-<layout name>" serves as both the normal and the active picture.
    auto* button = new LargeCustomButton(GetStyle(), parent, id, wxString(), picture, picture);
    button->SetClientData(const_cast<PageLayout*>(&layout));
    const wxString price = StartingPrice(layout, prices);
    // Disabled when StartingPrice found no price; its text then says it is not available instead
    // of giving the name.
    button->Enable(!price.empty());
    const wxString text = price.empty() ? Utf8("(nicht verfügbar)") : layout.GetDisplayName() + "\n" + price;
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(button, 0, wxALIGN_CENTRE_HORIZONTAL);
    box->Add(new CustomText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
             0, wxALIGN_CENTRE_HORIZONTAL);
    return box;
}

wxSizer* NewCalendarDialog::BuildDateRow(wxWindow* parent)
{
    m_year = new CustomComboBox(parent, ID_YEAR, wxDefaultPosition, wxDefaultSize, wxCB_READONLY);
    m_startMonth = new CustomComboBox(parent, ID_START_MONTH, wxDefaultPosition, wxDefaultSize, wxCB_READONLY);
    CalendarChoices::Fill(m_year, m_startMonth);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new CustomText(parent, wxID_ANY, "Jahr:"), 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kGap);
    row->Add(m_year, 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kSpace);
    row->Add(new CustomText(parent, wxID_ANY, "Startmonat:"), 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kGap);
    row->Add(m_startMonth, 0, wxALIGN_CENTRE_VERTICAL);
    return row;
}

void NewCalendarDialog::OnButton(wxCommandEvent& event)
{
    if (SetupPageParts::ProceedOn(this, event.GetId()))
        return;
    // Every format button is set, so the pressed one ends selected and all others not; a button id
    // outside the formats deselects them all.
    for (int id = ID_FIRST_FORMAT;; ++id) {
        auto* format = dynamic_cast<LargeCustomButton*>(FindWindow(id));
        if (!format)
            break;
        format->SetSelected(id == event.GetId());
    }
}

wxString NewCalendarDialog::GetSelectedLayoutName()
{
    m_selectedLayout.clear();
    // Walks every format rather than stopping at the first selected one, so the last selected
    // wins; the name is also kept in m_selectedLayout.
    for (int id = ID_FIRST_FORMAT;; ++id) {
        auto* format = dynamic_cast<LargeCustomButton*>(FindWindow(id));
        if (!format)
            break;
        if (format->IsSelected())
            m_selectedLayout = static_cast<const PageLayout*>(format->GetClientData())->GetName();
    }
    return m_selectedLayout;
}

wxString NewCalendarDialog::GetVariantName() const
{
    return "Standard";
}

wxString NewCalendarDialog::GetCoverName() const
{
    return "Spiralbindung";
}

bool NewCalendarDialog::OnLeave()
{
    // Year and month are read before the checks; the format is checked first, so with neither
    // chosen the format message shows.
    const wxString yearText = m_year->GetValue();
    const unsigned month = CalendarChoices::ChosenMonth(m_startMonth);
    const wxString layoutName = GetSelectedLayoutName();
    if (layoutName.empty())
        return SetupPageParts::Refuse(this, Utf8(kChooseCalendar));
    if (yearText.empty())
        return SetupPageParts::Refuse(this, Utf8(kChooseYear));
    m_request.SetPageLayout(layoutName);
    m_request.SetLayoutVariant(GetVariantName());
    m_request.SetCover(GetCoverName());
    m_request.SetPageCount(kCalendarPages);
    Book* book = m_request.CreateDocument();
    // A failed creation is refused with the choose-calendar message as well.
    if (!book)
        return SetupPageParts::Refuse(this, Utf8(kChooseCalendar));
    // The year and month go into the new document, so this step must follow CreateDocument.
    CalendarChoices::Store(yearText, month, book->GetRoot());
    return true;
}
