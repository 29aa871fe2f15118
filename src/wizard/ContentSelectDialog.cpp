/*
 * Builds and runs the automatic-fill page: the constructor lays out a title field, a picture list
 * with its buttons, a scrolled column of hidden page-count buttons and the host's navigation
 * buttons. Each entry registers the book's ungrouped content layouts in m_contentLayouts and then
 * calls UpdatePageCounts, which shows one button for each priced page count whose picture pages
 * can take the pictures within the layouts' smallest and largest frame counts. Every button stores
 * its page count as client data. Leaving forwards first runs CheckBeforeFilling and only then
 * fills the document with the selected button's count.
 */
#include "wizard/ContentSelectDialog.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/ContentLayout.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/Money.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceModel.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomPanel.h"
#include "controls/CustomText.h"
#include "controls/CustomTextCtrl.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "controls/LargeCustomButton.h"
#include "controls/ProgramEvents.h"
#include "controls/pickers/ImageListBox.h"
#include "dialogs/PageMessages.h"
#include "workmodes/NewProductRequest.h"

#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {
constexpr int kSideMargin = 40;
constexpr int kTopGap = 12;
constexpr int kHeadingGap = 8;
constexpr int kSectionGap = 20;
constexpr int kColumnGap = 4;
constexpr int kTitleWidth = 400;
constexpr int kTitleLength = 50;
constexpr int kScrollStep = 10;

// The German labels in this file contain umlauts, so they are decoded as UTF-8 explicitly rather
// than read in the current locale's encoding.
wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

struct PageButton {
    int id;
    const char* label;
};
const PageButton kPictureButtons[] = {
    {ContentSelectDialog::ID_ADD_PICTURES, "Bilder hinzufügen"},
    {ContentSelectDialog::ID_REMOVE_MARKED, "Markierte Bilder entfernen"},
    {ContentSelectDialog::ID_REMOVE_ALL, "Alle Bilder entfernen"},
    {ContentSelectDialog::ID_SORT_BY_NAME, "Sortieren nach Name"},
    {ContentSelectDialog::ID_SORT_BY_DATE, "Sortieren nach Datum"},
};
const PageButton kHostButtons[] = {
    {wxID_CANCEL, "Abbrechen"},
    {wxID_BACKWARD, "< Zurück"},
    {wxID_OK, "Buch gestalten"},
};

// A titled page frame around a plain panel, which the caller fills.
CustomPanel* FramedPanel(ContentSelectDialog& page, const char* title, ControlDecorator** frame)
{
    *frame = page.GetStyle()->CreatePageFrame(&page);
    (*frame)->SetLabel(Utf8(title));
    // The panel is a child of the frame, and the frame is what the caller puts into its sizer.
    auto* panel = new CustomPanel(page.GetStyle(), *frame);
    (*frame)->SetControl(panel);
    return panel;
}

// The page count a button carries; 0 when it carries none.
unsigned CountOf(const LargeCustomButton& button)
{
    // Reads back the integer that UpdatePageCounts stored in the pointer; a button cleared by
    // HidePageCountButtons holds null and so gives 0.
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(button.GetClientData()));
}

// The label of a page-count button: the page count with its price, and the
// pictures a page gets on average.
wxString PageCountLabel(unsigned pageCount, const wxString& price, long perPage)
{
    // An average of exactly one picture gets the singular wording.
    if (perPage == 1)
        return wxString::Format(Utf8("%u Seiten (%s)\nca. 1 Bild pro Seite"), pageCount, price);
    return wxString::Format(Utf8("%u Seiten (%s)\nca. %u Bilder pro Seite"), pageCount, price,
                            static_cast<unsigned>(perPage));
}
} // namespace

// The specific buttons come before the catch-all: the table is searched in order.
wxBEGIN_EVENT_TABLE(ContentSelectDialog, MainDialogPlugin)
    EVT_BUTTON(ContentSelectDialog::ID_ADD_PICTURES, ContentSelectDialog::OnAddImages)
    EVT_BUTTON(ContentSelectDialog::ID_REMOVE_MARKED, ContentSelectDialog::OnRemoveMarked)
    EVT_BUTTON(ContentSelectDialog::ID_REMOVE_ALL, ContentSelectDialog::OnRemoveAll)
    EVT_BUTTON(ContentSelectDialog::ID_SORT_BY_NAME, ContentSelectDialog::OnSort)
    EVT_BUTTON(ContentSelectDialog::ID_SORT_BY_DATE, ContentSelectDialog::OnSort)
    EVT_BUTTON(wxID_ANY, ContentSelectDialog::OnButton)
    EVT_COMMAND(wxID_ANY, ThreadProgressEvent, ContentSelectDialog::OnImageLoaded)
    EVT_COMMAND(wxID_ANY, ThreadFinishedEvent, ContentSelectDialog::OnLoadingFinished)
wxEND_EVENT_TABLE()

ContentSelectDialog::ContentSelectDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host)
    : MainDialogPlugin(style, host), m_request(request)
{
    auto* heading = new InfoPanel(style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, "InfoPanel");
    heading->SetFont(GetFont().Scaled(1.5f));
    heading->SetForegroundColour(style->GetHeadlineColour());
    heading->SetText("Automatisch gestalten");
    wxWindow* titleFrame = BuildTitleFrame();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(BuildPictureFrame(), 5, wxEXPAND);
    row->AddSpacer(kSectionGap);
    row->Add(BuildPageCountFrame(), 2, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kTopGap);
    column->Add(heading, 0, wxEXPAND);
    column->AddSpacer(kHeadingGap);
    column->Add(titleFrame, 0, wxEXPAND);
    column->AddSpacer(kSectionGap);
    column->Add(row, 1, wxEXPAND);
    column->AddSpacer(kSectionGap);
    column->Add(BuildButtonRow(), 0, wxEXPAND);
    column->AddSpacer(kSectionGap);
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->AddSpacer(kSideMargin);
    outer->Add(column, 1, wxEXPAND);
    outer->AddSpacer(kSideMargin);
    SetSizer(outer);
}

ContentSelectDialog::~ContentSelectDialog() = default;

wxWindow* ContentSelectDialog::BuildTitleFrame()
{
    ControlDecorator* frame = nullptr;
    CustomPanel* panel = FramedPanel(*this, "Lassen Sie Ihre Bilder automatisch plazieren.", &frame);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new CustomText(panel, wxID_ANY, "Buchtitel:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kHeadingGap);
    m_title = new CustomTextCtrl(GetStyle(), panel, ID_TITLE);
    m_title->SetMaxLength(kTitleLength);
    m_title->SetMinSize(wxSize(kTitleWidth, -1));
    row->Add(m_title, 0, wxALIGN_CENTER_VERTICAL);
    panel->SetSizer(row);
    return frame;
}

wxWindow* ContentSelectDialog::BuildPictureFrame()
{
    ControlDecorator* frame = nullptr;
    CustomPanel* panel = FramedPanel(*this, "Wählen Sie Ihre Bilder", &frame);
    // wxLB_MULTIPLE lets the user mark several pictures at once, which the "remove marked" button
    // acts on.
    m_pictures = new ImageListBox(2, GetStyle(), panel, ID_PICTURES, wxDefaultPosition, wxDefaultSize,
                                  wxLB_MULTIPLE | wxVSCROLL | wxALWAYS_SHOW_SB | wxBORDER_NONE, "ImageListBox");
    m_pictures->SetDisplayFlags(ImageListBox::kDetailLines);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    for (const PageButton& button : kPictureButtons) {
        buttons->Add(GetStyle()->CreateButton(panel, button.id, Utf8(button.label)), 0, wxEXPAND);
        buttons->AddSpacer(kColumnGap);
    }
    m_pictureCount = new CustomText(panel, ID_PICTURE_COUNT, "Bilder: 0");
    buttons->Add(m_pictureCount, 0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_pictures, 2, wxEXPAND);
    row->AddSpacer(kSectionGap);
    row->Add(buttons, 1, wxEXPAND);
    panel->SetSizer(row);
    return frame;
}

wxWindow* ContentSelectDialog::BuildPageCountFrame()
{
    ControlDecorator* frame = GetStyle()->CreatePageFrame(this);
    frame->SetLabel(Utf8("Wählen Sie die Seitenzahl"));
    m_pageCountPanel = new wxScrolledWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                            wxVSCROLL | wxHSCROLL | wxBORDER_NONE);
    // Takes the frame's colours so that the scrolled area does not stand out from its frame.
    m_pageCountPanel->SetBackgroundColour(frame->GetBackgroundColour());
    m_pageCountPanel->SetForegroundColour(frame->GetForegroundColour());
    m_pageCountPanel->SetScrollRate(kScrollStep, kScrollStep);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (size_t i = 0; i < kPageCountButtons; ++i) {
        auto* button = new LargeCustomButton(GetStyle(), m_pageCountPanel, wxID_ANY, wxString(), wxNullBitmap,
                                             wxNullBitmap);
        // The buttons are created once, hidden; UpdatePageCounts only relabels, shows and hides
        // them, so at most kPageCountButtons counts can ever be offered.
        button->Hide();
        sizer->Add(button, 0, wxEXPAND);
        sizer->AddSpacer(kColumnGap);
        m_pageCountButtons.push_back(button);
    }
    m_pageCountPanel->SetSizer(sizer);
    frame->SetControl(m_pageCountPanel);
    return frame;
}

wxSizer* ContentSelectDialog::BuildButtonRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    for (const PageButton& button : kHostButtons) {
        // Puts a gap between neighbouring buttons but none before the first, which follows the
        // stretch spacer and so sits at the right.
        if (button.id != kHostButtons[0].id)
            row->AddSpacer(kSectionGap);
        row->Add(GetStyle()->CreateButton(this, button.id, Utf8(button.label)));
    }
    return row;
}

wxString ContentSelectDialog::Caption()
{
    return PageMessages::Caption();
}

void ContentSelectDialog::ShowWarning(const wxString& text)
{
    PageMessages::Warn(this, text);
}

bool ContentSelectDialog::AskQuestion(const wxString& text)
{
    return PageMessages::Ask(this, text);
}

bool ContentSelectDialog::IsShownLandscape(const wxSize& stored, int orientation)
{
    // Orientation codes 5 to 8 turn the picture a quarter, so the stored width and height swap
    // roles; a stored square then counts as landscape.
    if (orientation >= 5 && orientation <= 8)
        return stored.x <= stored.y;
    return stored.x > stored.y;
}

bool ContentSelectDialog::HasResolutionFor(const wxSize& pixels, const wxSize& pageSize, unsigned long maxScaling)
{
    const double s = static_cast<double>(maxScaling);
    const double w = pixels.x * s;
    const double h = pixels.y * s;
    // Checks both upright and turned. Example: 1000×800 pixels at scaling 3 gives 3000×2400, which
    // covers a 2800×2100 page upright.
    return (w >= pageSize.x && h >= pageSize.y) || (w >= pageSize.y && h >= pageSize.x);
}

void ContentSelectDialog::OnEnter()
{
    // Without automatic filling the page ends the wizard right away and reads no layouts.
    if (!m_request.IsPageCountFromPictures()) {
        EndDialog(1);
        return;
    }
    m_contentLayouts.Clear();
    if (const Book* book = m_request.GetDocument()) {
        const ContentLayoutMap& layouts = book->GetRoot().GetPageLayout().GetContentLayouts();
        for (size_t i = 0; i < layouts.GetCount(); ++i)
            if (layouts.GetAt(i)->GetGroupName().empty())
                RegisterContentLayout(*layouts.GetAt(i));
    }
    UpdatePageCounts();
}

void ContentSelectDialog::RegisterContentLayout(const ContentLayout& layout)
{
    m_contentLayouts.Register(layout);
}

int ContentSelectDialog::PicturePages(const Book& book, int pageCount) const
{
    // With cover pages inside the block, two pages of the count take no inner pictures. Example:
    // 24 pages give 22.
    return book.GetRoot().HasCoverPagesInBlock() ? pageCount - 2 : pageCount;
}

void ContentSelectDialog::HidePageCountButtons()
{
    for (LargeCustomButton* button : m_pageCountButtons) {
        // Deselects the button and clears its count too, so a hidden button can never be read as a
        // valid choice.
        button->SetSelected(false);
        button->SetClientData(nullptr);
        button->Hide();
    }
}

// Offers the page counts of the price list whose picture pages take every
// picture at between min and max pictures a page; without an offer the
// user learns why.
void ContentSelectDialog::UpdatePageCounts()
{
    const int n = static_cast<int>(m_pictures->GetItemCount());
    m_pictureCount->SetLabelText(wxString::Format("Bilder: %u", static_cast<unsigned>(n)));
    HidePageCountButtons();
    const int min = m_contentLayouts.GetMin();
    const int max = m_contentLayouts.GetMax();
    ApplicationShell* shell = ApplicationShell::Get();
    const Book* book = m_request.GetDocument();
    // A format whose layouts hold no picture frame gives no page count.
    if (n > 0 && (max == 0 || !book)) {
        m_pageCountPanel->Layout();
        ShowWarning(Utf8("Dieses Format kann nicht automatisch gestaltet werden."));
        return;
    }
    // Prices are only fetched when there are pictures and a shell; otherwise all buttons stay
    // hidden and only the layout is refreshed.
    const PriceModel* prices = n > 0 && shell ? shell->EnsureCurrentPrices() : nullptr;
    if (!prices) {
        m_pageCountPanel->FitInside();
        m_pageCountPanel->Layout();
        return;
    }
    // The fewest pages is a ceiling division by the largest frame count. Example: 25 pictures and
    // max 4 give (25+3)/4 = 7 pages. The most pages lets every page take min pictures, but it is
    // never below fewest: with min 1 that is 25.
    const int fewest = (n + max - 1) / max;
    const int most = std::max(fewest, n / min);
    const PageLayout& layout = book->GetRoot().GetPageLayout();
    const Cover& cover = book->GetRoot().GetCover();
    // tooSmall ends up as the last picture-page count that is too small and tooLarge as the first
    // one that is too large; both are used only for the warning below.
    int tooSmall = -1;
    int tooLarge = -1;
    size_t used = 0;
    bool selected = false;
    for (const int pageCount : prices->CopyCountPrices(layout, cover, 1)) {
        // Stops once every button is in use.
        if (used >= m_pageCountButtons.size())
            break;
        const int pages = PicturePages(*book, pageCount);
        if (pages < fewest) {
            tooSmall = pages;
            continue;
        }
        if (pages > most) {
            if (tooLarge < 0)
                tooLarge = pages;
            continue;
        }
        const std::unique_ptr<ItemPrice> price(prices->PriceItem(layout, cover, pageCount, 1, nullptr));
        // A page count that the price list cannot price is not offered.
        if (!price || !price->HasPrice())
            continue;
        LargeCustomButton* button = m_pageCountButtons[used++];
        // Shows the rounded average. Example: 25 pictures on 9 pages give 2.78, shown as 3.
        button->SetLabel(PageCountLabel(pageCount, FormatMoney(price->GetPrice()), std::lround(double(n) / pages)));
        button->SetClientData(reinterpret_cast<void*>(static_cast<uintptr_t>(pageCount)));
        button->Show();
        // Preselects the first offered count that needs at most three pictures per page. Example:
        // with 25 pictures, 8 pages fail (24 < 25) and 9 pages pass (27 ≥ 25).
        if (!selected && n <= 3 * pages) {
            button->SetSelected(true);
            selected = true;
        }
    }
    m_pageCountPanel->FitInside();
    m_pageCountPanel->Layout();
    ScrollToSelected();
    // When counts fell on both sides of the range, or none was priced, no warning is shown.
    if (used > 0)
        return;
    if (tooSmall >= 0 && tooLarge < 0)
        ShowWarning(wxString::Format(Utf8("Nicht alle der %u Bilder können auf den verfügbaren %u Seiten plaziert "
                                          "werden."),
                                     static_cast<unsigned>(n), static_cast<unsigned>(tooSmall)));
    else if (tooLarge >= 0 && tooSmall < 0)
        ShowWarning(wxString::Format(Utf8("%u Bilder reichen nicht aus, um mindestens %u Seiten zu füllen."),
                                     static_cast<unsigned>(n), static_cast<unsigned>(tooLarge)));
}

// The selected button's centre comes to the middle of the visible height.
void ContentSelectDialog::ScrollToSelected()
{
    const LargeCustomButton* button = GetSelectedButton();
    if (!button)
        return;
    const int centre = button->GetPosition().y + button->GetSize().y / 2;
    int viewX = 0;
    int viewY = 0;
    m_pageCountPanel->GetViewStart(&viewX, &viewY);
    // The buttons' positions are relative to the scrolled view.
    const int top = centre + viewY * kScrollStep - m_pageCountPanel->GetClientSize().y / 2;
    // A negative top is clamped so the view never scrolls above the start.
    m_pageCountPanel->Scroll(-1, std::max(0, top) / kScrollStep);
}

LargeCustomButton* ContentSelectDialog::GetSelectedButton() const
{
    // Only a shown button counts, so a selection left on a hidden button is ignored.
    for (LargeCustomButton* button : m_pageCountButtons)
        if (button->IsShown() && button->IsSelected())
            return button;
    return nullptr;
}

void ContentSelectDialog::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case wxID_OK:
        Proceed(1);
        return;
    case wxID_BACKWARD:
        Proceed(-1);
        return;
    case wxID_CANCEL:
        Proceed(0);
        return;
    default:
        break;
    }
    // Any other button that reaches this catch-all handler is ignored unless it is one of the
    // page-count buttons; clicking one of those makes it the only selected one.
    const auto clicked = std::find(m_pageCountButtons.begin(), m_pageCountButtons.end(), event.GetEventObject());
    if (clicked == m_pageCountButtons.end())
        return;
    for (LargeCustomButton* button : m_pageCountButtons)
        button->SetSelected(button == *clicked);
}

bool ContentSelectDialog::OnLeave()
{
    if (!CheckBeforeFilling())
        return false;
    const LargeCustomButton* chosen = GetSelectedButton();
    // CheckBeforeFilling has already made sure that a button is selected, that it carries a
    // nonzero count and that the document exists.
    FillDocument(*m_request.GetDocument(), CountOf(*chosen));
    return true;
}

bool ContentSelectDialog::CheckBeforeFilling()
{
    if (m_pictures->GetItemCount() == 0) {
        ShowWarning(Utf8("Bitte fügen Sie Bilder hinzu."));
        return false;
    }
    // Checked again here because the document or the layouts may have changed since the counts
    // were offered.
    if (m_contentLayouts.GetMax() == 0 || !m_request.GetDocument()) {
        ShowWarning(Utf8("Dieses Format kann nicht automatisch gestaltet werden."));
        return false;
    }
    const LargeCustomButton* chosen = GetSelectedButton();
    if (!chosen || CountOf(*chosen) == 0) {
        ShowWarning(Utf8("Bitte wählen Sie eine Seitenzahl aus."));
        return false;
    }
    // Without a title the user decides; a No keeps the page open.
    if (m_title->GetValue().empty())
        return AskQuestion(Utf8("Sie haben keinen Buchtitel angegeben.\nMöchten Sie trotzdem fortfahren?"));
    return true;
}
