/*
 * Builds the start page as one column inside side margins: the welcome picture, a row of links
 * with the version, an info column of notes and headline, and then the product area beside the
 * recent-file column at widths of two to one. The tables at the top drive both construction and
 * event handling: product and link ids are bound in ranges or loops, and each handler looks its
 * entry up again by the event id. Product, "Andere Datei öffnen" and cart buttons end the dialog
 * with their own id as the code, and opening a recent file ends it with kOpenSelected after
 * storing the path for GetSelectedFile. Deleting a file stays on the page and rebuilds the list
 * through FillRecentFiles.
 */
#include "wizard/WelcomeDialog.h"

#include "book/ApplicationShell.h"
#include "book/persistence/BookFiles.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UserPrefs.h"
#include "controls/BitmapPanel.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomButton4.h"
#include "controls/CustomPanel.h"
#include "controls/FlowSizer.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "controls/LargeVCustomButton.h"
#include "controls/pickers/ImageListBox.h"
#include "foundation/Version.h"
#include "wizard/RequestCatalogue.h"

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <initializer_list>

namespace {
// Pixel sizes: kGap separates stacked items, kMargin borders the page, and the widths and height
// set minimum or maximum sizes of single controls.
constexpr int kGap = 8;
constexpr int kMargin = 40;
constexpr int kLinkWidth = 150;
constexpr int kRecentFilesWidth = 250;
constexpr int kProductAreaHeight = 280;

// A product button, shown when the catalogue has a layout of one of its types.
struct ProductButton
{
    const char* label;
    int id;
    // The button is shown when the catalogue has a layout of any one of these types; the card
    // button therefore covers three types.
    std::initializer_list<ProductType> types;
};
// Each label is also the suffix of the button's two bitmap names, and the entry order is the order
// of the buttons in the flow.
const ProductButton kProductButtons[] = {
    {"Lorvanta", WelcomeDialog::ID_BOOK, {ProductType::Book}},
    {"Kalender", WelcomeDialog::ID_CALENDAR, {ProductType::Calendar}},
    {"Karte", WelcomeDialog::ID_CARD, {ProductType::Foldingcard, ProductType::Greetingcard, ProductType::Postcard}},
    {"Flipchart", WelcomeDialog::ID_FLIPCHART, {ProductType::Flipchart}},
    {"Leinwand", WelcomeDialog::ID_CANVAS, {ProductType::Canvas}},
};

// The tenant's links: label text, address text and id.
struct TenantLink
{
    const char* label;
    const char* address;
    int id;
};
// Both strings are ResourceRegistry keys, not text. The ids run from ID_HOMEPAGE to ID_TUTORIAL
// without a gap, which the range Bind in the constructor relies on.
const TenantLink kTenantLinks[] = {
    {"homepage", "url-homepage", WelcomeDialog::ID_HOMEPAGE},
    {"cooperation", "url-cooperation", WelcomeDialog::ID_COOPERATION},
    {"tutorial", "url-tutorial", WelcomeDialog::ID_TUTORIAL},
};

struct FileButton
{
    const char* label;
    int id;
};
const FileButton kFileButtons[] = {
    {"Markierte Datei öffnen", WelcomeDialog::ID_OPEN_MARKED}, {"Andere Datei öffnen", WelcomeDialog::ID_OPEN_OTHER},
    {"Markierte Datei löschen", WelcomeDialog::ID_DELETE_MARKED}, {"Warenkorb", WelcomeDialog::ID_SHOPPING_CART},
    {"Programm beenden", wxID_CANCEL},
};

wxString Utf8(const char* text)
{
    // Used for the literals that carry umlauts, so they are read as UTF-8 rather than in the
    // current locale.
    return wxString::FromUTF8(text);
}

bool CatalogueOffers(std::initializer_list<ProductType> types)
{
    // True when at least one layout of the given types exists.
    return !RequestCatalogue::LayoutsOf(types).empty();
}

// The font at numerator / denominator of its size.
wxFont ScaledFont(wxFont font, int numerator, int denominator)
{
    // Multiplied before divided on the fractional size: 10 pt at 4 / 5 gives 8 pt, and at 3 / 2
    // gives 15 pt.
    font.SetFractionalPointSize(font.GetFractionalPointSize() * numerator / denominator);
    return font;
}

InfoPanel* MakeInfoPanel(const GuiStyle* style, wxWindow* parent, const wxString& text, int minLines)
{
    auto* panel = new InfoPanel(style, parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "InfoPanel");
    panel->SetText(text);
    panel->m_minLineCount = minLines;
    return panel;
}

wxString FileTitle(const wxString& path)
{
    // Only the name, without directory or extension: "C:/Books/Summer.book" gives "Summer".
    return wxFileName(path).GetName();
}
}

WelcomeDialog::WelcomeDialog(const GuiStyle* style, MainDialog* host) : EntryDialog(style, host)
{
    auto* welcome = new BitmapPanel(style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, "BitmapPanel");
    welcome->SetBitmap(*ResourceRegistry::GetBitmap("welcome"));
    welcome->m_sizeMode = BitmapPanel::kBitmapSize;

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kMargin);
    column->Add(welcome, 0, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(BuildLinkRow(), 0, wxEXPAND);
    // No spacer before the info column, because that column starts each of its panels with its own
    // spacer.
    column->Add(BuildInfoColumn(), 0, wxEXPAND);
    column->AddSpacer(kGap);
    auto* productColumn = new wxBoxSizer(wxVERTICAL);
    productColumn->Add(BuildProductArea(), 1, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The product area and the file column share the row's width at two to one after the 20-pixel
    // spacer between them.
    row->Add(productColumn, 2, wxEXPAND);
    row->AddSpacer(20);
    row->Add(BuildFileColumn(), 1, wxEXPAND);
    column->Add(row, 1, wxEXPAND);
    column->AddSpacer(kMargin);

    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->AddSpacer(kMargin);
    page->Add(column, 1, wxEXPAND);
    page->AddSpacer(kMargin);
    SetSizer(page);

    for (const ProductButton& button : kProductButtons)
        Bind(wxEVT_BUTTON, &WelcomeDialog::OnProduct, this, button.id);
    Bind(wxEVT_BUTTON, &WelcomeDialog::OnOpenMarked, this, ID_OPEN_MARKED);
    // A double click in the recent-file list acts the same as the "Markierte Datei öffnen" button.
    Bind(wxEVT_LISTBOX_DCLICK, &WelcomeDialog::OnOpenMarked, this, ID_RECENT_FILES);
    Bind(wxEVT_BUTTON, &WelcomeDialog::OnDeleteFile, this, ID_DELETE_MARKED);
    Bind(wxEVT_BUTTON, &WelcomeDialog::OnEndCode, this, ID_OPEN_OTHER);
    Bind(wxEVT_BUTTON, &WelcomeDialog::OnEndCode, this, ID_SHOPPING_CART);
    // One range binding covers 6012 to 6014; the imprint id, 6015, has its own handler.
    Bind(wxEVT_BUTTON, &WelcomeDialog::OnLink, this, ID_HOMEPAGE, ID_TUTORIAL);
    Bind(wxEVT_BUTTON, &WelcomeDialog::OnImprint, this, ID_IMPRINT);
}

// A link appears only with both its label and its address.
wxSizer* WelcomeDialog::BuildLinkRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Every link, the imprint included, gets a "> " prefix and a minimum width of kLinkWidth.
    const auto addLink = [this, row](int id, const wxString& label) {
        auto* link = new CustomButton4(GetStyle(), this, id, "> " + label);
        link->SetMinSize(wxSize(kLinkWidth, -1));
        row->Add(link);
    };
    for (const TenantLink& link : kTenantLinks) {
        const wxString& label = ResourceRegistry::GetString(link.label);
        // The label and the address are looked up separately, and a link with either string empty
        // is left out entirely.
        if (label.empty() || ResourceRegistry::GetString(link.address).empty())
            continue;
        addLink(link.id, label);
        // A gap follows every link that is shown, so the imprint link always comes after one gap.
        row->AddSpacer(kGap);
    }
    // The imprint link is always present and does not depend on the registry.
    addLink(ID_IMPRINT, "Impressum");
    // The stretch spacer pushes the version text to the right end of the row.
    row->AddStretchSpacer();
    InfoPanel* version =
        MakeInfoPanel(GetStyle(), this, wxString::Format("Version %s", GetProgramVersion()), 0);
    version->SetFont(ScaledFont(GetFont(), 4, 5));
    row->Add(version);
    return row;
}

wxSizer* WelcomeDialog::BuildFileColumn()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    ControlDecorator* frame = GetStyle()->CreatePageFrame(this);
    frame->SetLabel(Utf8("Zuletzt geöffnet:"));
    m_recentFiles = new ImageListBox(1, GetStyle(), frame, ID_RECENT_FILES, wxDefaultPosition, wxDefaultSize,
                                     wxBORDER_NONE, "ImageListBox");
    // Caps the list's width, so long file titles do not widen the file column.
    m_recentFiles->SetMaxSize(wxSize(kRecentFilesWidth, -1));
    frame->SetControl(m_recentFiles);
    FillRecentFiles();
    column->Add(frame, 1, wxEXPAND);
    // The spacer comes before each button, including the first, which separates it from the framed
    // list.
    for (const FileButton& button : kFileButtons) {
        column->AddSpacer(kGap);
        column->Add(GetStyle()->CreateButton(this, button.id, Utf8(button.label)), 0, wxEXPAND);
    }
    return column;
}

wxSizer* WelcomeDialog::BuildInfoColumn()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxString shipment = ResourceRegistry::GetString("shipment");
    // Line breaks in the shipping note become spaces, so it reads as one line of text; an empty
    // note leaves out both the panel and its spacer.
    shipment.Replace("\n", " ");
    if (!shipment.empty()) {
        column->AddSpacer(kGap);
        column->Add(MakeInfoPanel(GetStyle(), this, shipment, 1), 0, wxEXPAND);
    }

    ApplicationShell* shell = ApplicationShell::Get();
    // Without a shell or current prices the notice is empty, but the panel is added anyway in the
    // warning colour.
    const PriceModel* prices = shell ? shell->EnsureCurrentPrices() : nullptr;
    InfoPanel* notice = MakeInfoPanel(GetStyle(), this, prices ? prices->Message() : wxString(), 2);
    notice->SetForegroundColour(GetStyle()->GetWarningColour());
    column->AddSpacer(kGap);
    column->Add(notice, 0, wxEXPAND);

    InfoPanel* headline = MakeInfoPanel(GetStyle(), this, ResourceRegistry::GetString("welcomeHeadline"), 0);
    headline->SetForegroundColour(GetStyle()->GetHeadlineColour());
    headline->SetFont(ScaledFont(GetFont(), 3, 2));
    column->AddSpacer(kGap);
    column->Add(headline, 0, wxEXPAND);
    return column;
}

wxWindow* WelcomeDialog::BuildProductArea()
{
    ControlDecorator* frame = GetStyle()->CreatePageFrame(this);
    frame->SetLabel("Produktauswahl");
    frame->SetMinSize(wxSize(-1, kProductAreaHeight));
    auto* panel = new CustomPanel(GetStyle(), frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel");
    auto* flow = new FlowSizer(40, 20, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL);
    for (const ProductButton& product : kProductButtons) {
        // A product the catalogue does not offer gets no button, so the framed area can end up
        // empty.
        if (!CatalogueOffers(product.types))
            continue;
        const wxString name(product.label);
        // The bitmap names are built from the label, for example "button-Kalender" and
        // "button-act-Kalender".
        auto* button = new LargeVCustomButton(GetStyle(), panel, product.id, name,
                                              *ResourceRegistry::GetBitmap("button-" + name),
                                              *ResourceRegistry::GetBitmap("button-act-" + name));
        flow->Add(button, 0, wxEXPAND);
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(flow, 1, wxEXPAND);
    panel->SetSizer(sizer);
    frame->SetControl(panel);
    return frame;
}

void WelcomeDialog::FillRecentFiles()
{
    // Cleared first, so refilling after a deletion does not duplicate entries.
    m_recentFiles->Clear();
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    // Without a document manager or a file history the list stays empty.
    const wxFileHistory* history = manager ? manager->GetFileHistory() : nullptr;
    for (size_t i = 0; history && i < history->GetCount(); ++i) {
        const wxString path = history->GetHistoryFile(i);
        // Files that no longer exist are skipped, but each entry keeps its history index as its
        // key, so keys can have gaps: a history of three entries with the second missing gives
        // keys 0 and 2.
        if (wxFileExists(path))
            m_recentFiles->AddEntry(path, FileTitle(path), static_cast<int64_t>(i));
    }
    // Selects the first entry only if there is one; an empty list is left with no selection.
    if (m_recentFiles->GetItemCount() > 0)
        m_recentFiles->SetSelection(0);
    m_recentFiles->Refresh();
}

void WelcomeDialog::SelectRecentFile(const wxString& path)
{
    m_selectedFile = path;
    // Ends the dialog the same way OnOpenMarked does, without going through the list.
    EndDialog(kOpenSelected);
}

void WelcomeDialog::OnProduct(wxCommandEvent& event)
{
    // The product's window id is itself the end code, so the caller tells the products apart by
    // id.
    EndDialog(event.GetId());
}

void WelcomeDialog::OnEndCode(wxCommandEvent& event)
{
    EndDialog(event.GetId());
}

void WelcomeDialog::OnOpenMarked(wxCommandEvent&)
{
    const int selection = m_recentFiles->GetSelection();
    // With nothing marked the click does nothing and the dialog stays open.
    if (selection == wxNOT_FOUND)
        return;
    m_selectedFile = m_recentFiles->GetItemName(selection);
    EndDialog(kOpenSelected);
}

// The file goes from the disc and from the cart; the file history keeps it
// (the list passes over files that no longer exist).
void WelcomeDialog::OnDeleteFile(wxCommandEvent&)
{
    const int selection = m_recentFiles->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    m_selectedFile = m_recentFiles->GetItemName(selection);
    const wxString question =
        wxString::Format(Utf8("Sind Sie sicher, dass Sie %s löschen möchten?"), FileTitle(m_selectedFile));
    // Any answer other than Yes, including closing the box, returns before anything is deleted.
    if (wxMessageBox(question, Utf8("Datei löschen"), wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    DeleteBookFile(m_selectedFile);
    ApplicationShell* shell = ApplicationShell::Get();
    if (UserPrefs* prefs = shell ? shell->GetUserPrefs() : nullptr) {
        // The cart list is changed in place through the reference; only an entry equal to the full
        // path is removed.
        wxArrayString& cart = prefs->GetCartFiles();
        const int index = cart.Index(m_selectedFile);
        if (index != wxNOT_FOUND)
            cart.RemoveAt(static_cast<size_t>(index));
    }
    // Cleared so that GetSelectedFile does not report the deleted path; the refill then drops the
    // file because it no longer exists.
    m_selectedFile.clear();
    FillRecentFiles();
}

void WelcomeDialog::OnLink(wxCommandEvent& event)
{
    for (const TenantLink& link : kTenantLinks) {
        // Because of the short-circuit, the browser is launched only for the link whose id
        // matches, and the message appears only when that launch fails.
        if (link.id != event.GetId() || wxLaunchDefaultBrowser(ResourceRegistry::GetString(link.address)))
            continue;
        ApplicationShell* shell = ApplicationShell::Get();
        // Without a shell the caption falls back to the application's display name.
        const wxString caption = shell ? shell->GetDisplayName() : wxTheApp->GetAppDisplayName();
        wxMessageBox("Browser konnte nicht gestartet werden.", caption, wxOK | wxICON_EXCLAMATION, this);
    }
}

void WelcomeDialog::OnImprint(wxCommandEvent&)
{
    // Without a shell the imprint button does nothing.
    if (ApplicationShell* shell = ApplicationShell::Get())
        shell->ShowImprint(this);
}
