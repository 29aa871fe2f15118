/*
 * Builds and runs the main frame. Its header holds popup menu buttons, the document line, a
 * save-reminder bar that is hidden at first, and a logo. Its body holds a picker notebook
 * (pictures, layouts, backgrounds) on the left and a work notebook (page design, cover, overview,
 * order) on the right. Several pages are passed to the notebooks as lambdas that are run later.
 * Their member pointers are set only when the lambda runs, so the getters ask the notebook for the
 * page before they return the pointer. Global shortcuts go through an accelerator table.
 * OnCharHook turns the text-editing and paging keys into menu commands unless a text field has the
 * focus, and OnIdle puts a lost focus back.
 */
#include "app/MainWindow.h"

#include "app/panels/PageBrowser.h"
#include "app/panels/PageEditor.h"

#include "book/ApplicationShell.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/BackgroundButton.h"
#include "controls/BitmapPanel.h"
#include "controls/ControlDecorator2.h"
#include "controls/CustomButton2.h"
#include "controls/CustomNotebook.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "controls/pickers/BackgroundSelectBox.h"
#include "controls/pickers/CreateImageSelectBox.h"
#include "controls/pickers/GroupedLayoutSelectBox.h"
#include "controls/pickers/ImageSelectBox.h"
#include "controls/pickers/TemplateObjectSelectBox.h"
#include "editor/views/BookView.h"
#include "order/RunOrderWizard.h"
#include "wizard/CreateStartPage.h"

#include <wx/accel.h>
#include <wx/notebook.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <vector>

namespace {
const int kGap = 8;
const int kSmallGap = 4;
// Used both as the picker notebook's minimum width and as the header's leading spacer, so the
// header's middle column lines up with the work notebook.
const int kPickerWidth = 225;
const int kWorkPageMargin = 12;
const int kPickerPageMargin = 4;
// The tooltip delay in milliseconds.
const int kToolTipDelay = 250;
// Used as the frame's initial size and as its minimum size.
const wxSize kMinimumSize(640, 480);
// Tabs that flow over as many rows as they need.
const int kFlowingTabs = 0;
// Used for the inner picture and backgrounds notebooks, while the outer picker notebook's tabs
// flow.
const int kOneTabRow = 1;

// A key and the command it sends.
struct KeyCommand
{
    int flags;
    int keyCode;
    int command;
};

// The keys that act everywhere, also in text fields.
const KeyCommand kAccelerators[] = {
    {wxACCEL_CTRL, 'N', wxID_NEW},   {wxACCEL_CTRL, 'O', wxID_OPEN}, {wxACCEL_CTRL, 'S', wxID_SAVE},
    {wxACCEL_CTRL, 'Y', wxID_REDO},  {wxACCEL_CTRL, 'Z', wxID_UNDO}, {wxACCEL_CTRL, 'I', wxID_ABOUT},
};

// The keys a focused text field keeps for its text.
const KeyCommand kTextKeys[] = {
    {wxACCEL_CTRL, 'A', wxID_SELECTALL},
    {wxACCEL_CTRL, 'X', wxID_CUT},
    {wxACCEL_CTRL, 'C', wxID_COPY},
    {wxACCEL_CTRL, 'V', wxID_PASTE},
    {wxACCEL_NORMAL, WXK_PAGEUP, MainWindow::ID_PREVIOUS_UNIT},
    {wxACCEL_NORMAL, WXK_PAGEDOWN, MainWindow::ID_NEXT_UNIT},
    {wxACCEL_NORMAL, WXK_HOME, MainWindow::ID_FIRST_UNIT},
    {wxACCEL_NORMAL, WXK_END, MainWindow::ID_LAST_UNIT},
};


// A picker-notebook page: a plate with both top corners square.
ControlDecorator2* PickerPlate(int margin, const GuiStyle* style, wxWindow* parent)
{
    // The picture page passes margin 0 and the layouts and backgrounds pages pass
    // kPickerPageMargin; the second margin is always 0 here.
    auto* plate = new ControlDecorator2(margin, 0, style, parent);
    plate->m_squareTopLeft = true;
    plate->m_squareTopRight = true;
    plate->SetBackgroundColour(style->GetRightBackgroundColour());
    plate->SetForegroundColour(style->GetTextColour());
    return plate;
}

// The colours of the picker side; the plates around the pickers keep the right-hand background.
void ColourLeft(wxWindow* window, const GuiStyle* style)
{
    window->SetBackgroundColour(style->GetLeftBackgroundColour());
    window->SetForegroundColour(style->GetTextColour());
}
}

// Made at its minimum size: at the toolkit's smaller default size the first
// layout would squeeze the page browser's controls (the page field to a few
// pixels) below what they need.
MainWindow::MainWindow(const GuiStyle* style, wxDocManager* manager, const wxString& title)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, title, wxDefaultPosition, kMinimumSize, wxDEFAULT_FRAME_STYLE,
                       "frame"),
      m_style(style), m_reminderTimer(this, ID_SAVE_REMINDER), m_startPageMaker(CreateStartPage),
      m_orderRunner(RunOrderWizard)
{
    // The icon is set only when the registry has one.
    if (wxIcon* icon = ResourceRegistry::GetAppIcon(0))
        SetIcon(*icon);
    style->ApplyToFrame(this);
    BuildMenus();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kGap);
    column->Add(BuildHeader(), 0, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(BuildBody(), 1, wxEXPAND);
    column->AddSpacer(kGap);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(kGap);
    row->Add(column, 1, wxEXPAND);
    row->AddSpacer(kGap);
    SetSizer(row);

    BuildAccelerators();
    BuildMenuBar();
    BindEvents();
    wxToolTip::Enable(true);
    wxToolTip::SetDelay(kToolTipDelay);
    SetMinSize(kMinimumSize);
}

MainWindow::~MainWindow()
{
    // The timer is stopped first, so it sends no event to a frame that is being torn down.
    m_reminderTimer.Stop();
    // These two menus are shown only as popups and belong to no menu bar, so the frame deletes
    // them itself; the edit menu belongs to the bar made in BuildMenuBar.
    delete m_fileMenu;
    delete m_viewMenu;
}

void MainWindow::BuildMenus()
{
    m_fileMenu = new wxMenu;
    m_fileMenu->Append(wxID_SAVE, "Speichern");
    m_fileMenu->Append(wxID_SAVEAS, "Speichern unter...");
    m_fileMenu->Append(ID_ORDER, "Bestellen...");
    m_fileMenu->Append(wxID_OPEN, wxString::FromUTF8("Andere Datei öffnen..."));
    m_fileMenu->Append(wxID_NEW, "Neue Datei...");
    m_fileMenu->AppendSeparator();
    m_fileMenu->Append(wxID_EXIT, "Programm beenden");

    m_viewMenu = new wxMenu;
    m_viewMenu->AppendCheckItem(ID_SHOW_PAGE_DESIGN, "Seite gestalten");
    m_viewMenu->AppendCheckItem(ID_SHOW_OVERVIEW, wxString::FromUTF8("Seitenübersicht"));
    m_viewMenu->Append(ID_PREVIEW, "Vorschau");
    // Checked from the start to match the work notebook, which begins on kPageDesign.
    m_viewMenu->Check(ID_SHOW_PAGE_DESIGN, true);

    // Bound on the menus themselves, so that the document manager, which
    // sees the frame's events first, does not take them.
    m_fileMenu->Bind(wxEVT_MENU, &MainWindow::OnSave, this, wxID_SAVE);
    m_fileMenu->Bind(wxEVT_MENU, &MainWindow::OnSaveAs, this, wxID_SAVEAS);
    m_fileMenu->Bind(wxEVT_MENU, &MainWindow::OnOrder, this, ID_ORDER);
    m_fileMenu->Bind(wxEVT_MENU, &MainWindow::OnOpen, this, wxID_OPEN);
    m_fileMenu->Bind(wxEVT_MENU, &MainWindow::OnNew, this, wxID_NEW);
    m_fileMenu->Bind(wxEVT_MENU, &MainWindow::OnExit, this, wxID_EXIT);
    m_viewMenu->Bind(wxEVT_MENU, &MainWindow::OnShowPageDesign, this, ID_SHOW_PAGE_DESIGN);
    m_viewMenu->Bind(wxEVT_MENU, &MainWindow::OnShowOverview, this, ID_SHOW_OVERVIEW);
    m_viewMenu->Bind(wxEVT_MENU, &MainWindow::OnPreview, this, ID_PREVIEW);
}

void MainWindow::BuildMenuBar()
{
    auto* edit = new wxMenu;
    // AppName falls back to the toolkit's display name when there is no shell.
    edit->Append(wxID_ABOUT, wxString::Format(wxString::FromUTF8("Über %s"), AppName()));
    edit->Append(wxID_EXIT, "Exit\tCtrl+Q");
    edit->Append(wxID_UNDO, "Widerrufen\tCtrl+Z");
    edit->Append(wxID_REDO, "Wiederholen\tCtrl+Y");
    auto* bar = new wxMenuBar;
    bar->Append(edit, "Bearbeiten");
    SetMenuBar(bar);
}

void MainWindow::BuildAccelerators()
{
    std::vector<wxAcceleratorEntry> entries;
    for (const KeyCommand& key : kAccelerators)
        entries.emplace_back(key.flags, key.keyCode, key.command);
    // One table entry for each of the six kAccelerators rows.
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

wxSizer* MainWindow::BuildHeader()
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Both buttons are kept so that OnFileMenu and OnViewMenu can drop their menus just below
    // them.
    m_fileButton = m_style->CreateMenuButton(this, ID_FILE_MENU, "Datei");
    m_viewButton = m_style->CreateMenuButton(this, ID_VIEW_MENU, "Ansicht");
    buttons->Add(m_fileButton);
    buttons->AddSpacer(kGap);
    buttons->Add(m_viewButton);
    buttons->AddSpacer(kGap);
    // Sends ID_ORDER as a button event; the file menu's item with the same ID reaches OnOrder as a
    // menu event.
    buttons->Add(m_style->CreateMenuButton(this, ID_ORDER, "Bestellen"));
    buttons->AddSpacer(kGap);
    buttons->Add(m_style->CreateMenuButton(this, ID_HELP, "Hilfe"));

    m_documentLine =
        new wxStaticText(this, wxID_ANY, NoDocumentText(), wxDefaultPosition, wxDefaultSize, 0, "staticText");

    auto* warning = new wxStaticText(this, wxID_ANY,
                                     wxString::FromUTF8("Sie haben Ihre Änderungen längere Zeit nicht gespeichert"));
    warning->SetForegroundColour(m_style->GetWarningColour());
    warning->SetFont(m_style->GetFont().Bold());
    auto* reminder = new wxBoxSizer(wxHORIZONTAL);
    reminder->Add(warning, 0, wxALIGN_CENTRE_VERTICAL);
    reminder->AddSpacer(kGap);
    reminder->Add(m_style->CreateButton(this, ID_SAVE_NOW, "jetzt speichern"), 0, wxALIGN_CENTRE_VERTICAL);
    reminder->AddSpacer(kSmallGap);
    reminder->Add(m_style->CreateButton(this, ID_NOT_NOW, "jetzt nicht"), 0, wxALIGN_CENTRE_VERTICAL);

    // The item order matters: 0 the buttons, 1 the stretch spacer, 2 the document line, 3 the
    // reminder bar. ShowReminderBar and IsReminderBarShown address items 2 and 3 by index.
    m_headerColumn = new wxBoxSizer(wxVERTICAL);
    m_headerColumn->Add(buttons);
    m_headerColumn->AddStretchSpacer();
    m_headerColumn->Add(m_documentLine);
    m_headerColumn->Add(reminder);
    m_headerColumn->Hide(reminder);

    auto* logo = new BitmapPanel(m_style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, "BitmapPanel");
    logo->m_sizeMode = BitmapPanel::kBitmapSize;
    logo->SetBitmap(*ResourceRegistry::GetBitmap("head"));

    auto* header = new wxBoxSizer(wxHORIZONTAL);
    // The width of the picker column plus the gap, so the header column starts above the work
    // notebook.
    header->AddSpacer(kPickerWidth);
    header->AddSpacer(kGap);
    header->Add(m_headerColumn, 0, wxEXPAND);
    header->AddStretchSpacer();
    header->Add(logo);
    return header;
}

wxSizer* MainWindow::BuildBody()
{
    BuildPickerNotebook();
    BuildWorkNotebook();
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_pickerNotebook, 1);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_workNotebook, 1, wxEXPAND);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(left, 0, wxEXPAND);
    body->AddSpacer(kGap);
    body->Add(right, 1, wxEXPAND);
    return body;
}

void MainWindow::BuildPickerNotebook()
{
    m_pickerNotebook = new CustomNotebook(m_style, this, ID_PICKER_NOTEBOOK, kFlowingTabs);
    m_pickerNotebook->SetMinSize(wxSize(kPickerWidth, -1));
    // The pictures page is built at once; the layouts and backgrounds pages are passed as lambdas.
    m_pickerNotebook->AddPage(MakePicturesPage(), "Bilder");
    m_pickerNotebook->AddPage([this] { return MakeLayoutsPage(); }, "Layouts");
    m_pickerNotebook->AddPage([this] { return MakeBackgroundsPage(); }, wxString::FromUTF8("Hintergründe"));
}

wxWindow* MainWindow::MakePicturesPage()
{
    ControlDecorator2* pictures = PickerPlate(0, m_style, m_pickerNotebook);
    m_pictureNotebook = new CustomNotebook(m_style, pictures, wxID_ANY, kOneTabRow);
    ColourLeft(m_pictureNotebook, m_style);
    // The first page is selected, and so made, as it is added.
    for (int i = 0; i < kImagePickerCount; ++i)
        m_pictureNotebook->AddPage([this, i] { return MakeImagePicker(i); }, wxString::Format("Bilder %i", i + 1));
    pictures->SetControl(m_pictureNotebook);
    return pictures;
}

wxWindow* MainWindow::MakeImagePicker(int index)
{
    ImageSelectBox* picker = CreateImageSelectBox(m_style, m_pictureNotebook, ID_IMAGES_FIRST + index);
    // A folder stored in m_imageFolders before this picker existed is applied when it is made; an
    // empty entry leaves the picker's own folder.
    if (!m_imageFolders[index].empty())
        picker->SetFolder(m_imageFolders[index]);
    // A picker made late still receives the current set of used images.
    picker->SetUsedImages(m_usedImages);
    // Stored so that GetImagePicker can return it once the page exists.
    m_imagePickers[index] = picker;
    return picker;
}

wxWindow* MainWindow::MakeLayoutsPage()
{
    ControlDecorator2* layouts = PickerPlate(kPickerPageMargin, m_style, m_pickerNotebook);
    auto* layoutPanel = new CustomPanel(m_style, layouts);
    ColourLeft(layoutPanel, m_style);
    m_layoutPicker = new GroupedLayoutSelectBox(m_style, layoutPanel);
    m_layoutPicker->SetBackgroundColour(m_style->GetLeftBackgroundColour());
    auto* layoutSizer = new wxBoxSizer(wxVERTICAL);
    layoutSizer->Add(m_layoutPicker, 1, wxEXPAND);
    layoutPanel->SetSizer(layoutSizer);
    layouts->SetControl(layoutPanel);
    // The page can be made after a document was set, so it takes the current book at once; with no
    // book the picker stays without one.
    if (Book* book = CurrentBook())
        m_layoutPicker->SetBook(book);
    // Applies the same filters that pickers made earlier already have.
    UpdatePickerFilters();
    return layouts;
}

wxWindow* MainWindow::MakeBackgroundsPage()
{
    ControlDecorator2* backgrounds = PickerPlate(kPickerPageMargin, m_style, m_pickerNotebook);
    m_backgroundsNotebook = new CustomNotebook(m_style, backgrounds, wxID_ANY, kOneTabRow);
    ColourLeft(m_backgroundsNotebook, m_style);
    m_backgroundPicker = new BackgroundSelectBox(m_style, m_backgroundsNotebook);
    m_templateObjectPicker = new TemplateObjectSelectBox(m_style, m_backgroundsNotebook);
    m_backgroundsNotebook->AddPage(m_backgroundPicker, "Standard");
    m_backgroundsNotebook->AddPage(m_templateObjectPicker, "Downloads");
    backgrounds->SetControl(m_backgroundsNotebook);
    // Both boxes on the backgrounds page receive the current book, when there is one, as the
    // layouts page does.
    if (Book* book = CurrentBook()) {
        m_backgroundPicker->SetBook(book);
        m_templateObjectPicker->SetBook(book);
    }
    ShowTemplatePackage();
    UpdatePickerFilters();
    return backgrounds;
}

ControlDecorator2* MainWindow::MakeWorkPlate() const
{
    // The same 12-pixel margin on both sides; the plate's control is a panel with an empty
    // vertical sizer, which AddHint and the designers fill.
    auto* plate = new ControlDecorator2(kWorkPageMargin, kWorkPageMargin, m_style, m_workNotebook);
    plate->SetBackgroundColour(m_style->GetRightBackgroundColour());
    plate->SetForegroundColour(m_style->GetTextColour());
    auto* page = new CustomPanel(m_style, plate);
    page->SetBackgroundColour(m_style->GetRightBackgroundColour());
    page->SetSizer(new wxBoxSizer(wxVERTICAL));
    plate->SetControl(page);
    return plate;
}

CustomPanel* MainWindow::AddWorkPage(const wxString& label)
{
    ControlDecorator2* plate = MakeWorkPlate();
    m_workNotebook->AddPage(plate, label);
    // The cast holds because MakeWorkPlate always sets a CustomPanel as the plate's control.
    return static_cast<CustomPanel*>(plate->GetControl());
}

void MainWindow::AddHint(CustomPanel* page, const char* text, int flags)
{
    auto* hint = new wxStaticText(page, wxID_ANY, wxString::FromUTF8(text));
    hint->SetForegroundColour(m_style->GetTextColour());
    hint->SetFont(m_style->GetFont());
    // flags chooses the hint's alignment; every hint gets a kGap margin below it.
    page->GetSizer()->Add(hint, 0, flags | wxBOTTOM, kGap);
}

void MainWindow::BuildWorkNotebook()
{
    m_workNotebook = new CustomNotebook(m_style, this, ID_WORK_NOTEBOOK);
    // The pages are added in order: page design, cover, overview, order. kPageDesign and
    // kCoverDesign index into that order.
    m_pageDesignerPage = AddWorkPage("Seite gestalten");
    m_pageDesigner = MakePageDesigner(m_pageDesignerPage);
    // The cover page is made only when the notebook runs this lambda; until then m_coverDesigner
    // stays unset.
    m_workNotebook->AddPage([this] { return MakeCoverPage(); }, "Umschlag gestalten");
    m_overviewPage = AddWorkPage(wxString::FromUTF8("Seitenübersicht"));
    AddHint(m_overviewPage, "Sie können Seiten mit der Maus verschieben.", wxALIGN_CENTRE_HORIZONTAL);
    m_overviewCanvas = MakeOverviewCanvas(m_overviewPage);
    // The order page is an empty plate.
    AddWorkPage("Bestellen");
    // With the tabs hidden, the shown page is chosen from code.
    m_workNotebook->ShowTabs(false);
    m_workNotebook->SetSelection(kPageDesign);
}

wxWindow* MainWindow::MakeCoverPage()
{
    ControlDecorator2* plate = MakeWorkPlate();
    auto* cover = static_cast<CustomPanel*>(plate->GetControl());
    AddHint(cover, "Bitte platzieren Sie Ihre Textboxen nur innerhalb der blauen Linie.", 0);
    m_coverDesigner = MakePageDesigner(cover);
    return plate;
}

PageBrowser* MainWindow::GetCoverDesigner() const
{
    // Asks for the cover page first; m_coverDesigner is set only inside MakeCoverPage.
    m_workNotebook->GetPage(kCoverDesign);
    return m_coverDesigner;
}

CustomNotebook* MainWindow::GetBackgroundsNotebook() const
{
    // Asks for the backgrounds page first, since its lambda is what sets m_backgroundsNotebook.
    m_pickerNotebook->GetPage(kBackgroundsPage);
    return m_backgroundsNotebook;
}

ImageSelectBox* MainWindow::GetImagePicker(int index) const
{
    // Asks for the picture page of that index first, since MakeImagePicker is what fills
    // m_imagePickers[index].
    m_pictureNotebook->GetPage(static_cast<size_t>(index));
    return m_imagePickers[index];
}

GroupedLayoutSelectBox* MainWindow::GetLayoutPicker() const
{
    // Asks for the layouts page first, since MakeLayoutsPage is what sets m_layoutPicker.
    m_pickerNotebook->GetPage(kLayoutsPage);
    return m_layoutPicker;
}

BackgroundSelectBox* MainWindow::GetBackgroundPicker() const
{
    m_pickerNotebook->GetPage(kBackgroundsPage);
    return m_backgroundPicker;
}

TemplateObjectSelectBox* MainWindow::GetTemplateObjectPicker() const
{
    m_pickerNotebook->GetPage(kBackgroundsPage);
    return m_templateObjectPicker;
}

PageBrowser* MainWindow::MakePageDesigner(CustomPanel* page) const
{
    auto* browser = new PageBrowser(true, m_style, page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "PageBrowser");
    browser->SetBackgroundColour(m_style->GetRightBackgroundColour());
    // The browser fills the page's vertical sizer below any hint that was added before it.
    page->GetSizer()->Add(browser, 1, wxEXPAND);
    return browser;
}

PageEditor* MainWindow::MakeOverviewCanvas(CustomPanel* page) const
{
    auto* canvas =
        new PageEditor(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "PageEditor");
    canvas->SetBackgroundColour(m_style->GetRightBackgroundColour());
    page->GetSizer()->Add(canvas, 1, wxEXPAND);
    return canvas;
}

void MainWindow::BindEvents()
{
    // The header buttons are children of the frame, so their button events reach these frame
    // bindings.
    Bind(wxEVT_BUTTON, &MainWindow::OnFileMenu, this, ID_FILE_MENU);
    Bind(wxEVT_BUTTON, &MainWindow::OnViewMenu, this, ID_VIEW_MENU);
    Bind(wxEVT_BUTTON, &MainWindow::OnOrder, this, ID_ORDER);
    Bind(wxEVT_BUTTON, &MainWindow::OnHelp, this, ID_HELP);
    Bind(wxEVT_BUTTON, &MainWindow::OnSave, this, ID_SAVE_NOW);
    Bind(wxEVT_BUTTON, &MainWindow::OnNotNow, this, ID_NOT_NOW);
    // These commands come from OnCharHook when it turns a text key into a menu event.
    Bind(wxEVT_MENU, &MainWindow::OnSelectAll, this, wxID_SELECTALL);
    Bind(wxEVT_MENU, &MainWindow::OnCut, this, wxID_CUT);
    Bind(wxEVT_MENU, &MainWindow::OnCopy, this, wxID_COPY);
    Bind(wxEVT_MENU, &MainWindow::OnPaste, this, wxID_PASTE);
    Bind(wxEVT_MENU, &MainWindow::OnPreviousUnit, this, ID_PREVIOUS_UNIT);
    Bind(wxEVT_MENU, &MainWindow::OnNextUnit, this, ID_NEXT_UNIT);
    Bind(wxEVT_MENU, &MainWindow::OnFirstUnit, this, ID_FIRST_UNIT);
    Bind(wxEVT_MENU, &MainWindow::OnLastUnit, this, ID_LAST_UNIT);
    Bind(wxEVT_MENU, &MainWindow::OnImprint, this, wxID_ABOUT);
    Bind(StartRequestEvent, &MainWindow::OnStartRequest, this);
    Bind(PageNavigationEvent, &MainWindow::OnPageNavigation, this);
    Bind(ImageFolderChangedEvent, &MainWindow::OnImageFolderChanged, this);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &MainWindow::OnPageChanging, this, ID_WORK_NOTEBOOK);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &MainWindow::OnPageChanged, this, ID_WORK_NOTEBOOK);
    Bind(wxEVT_TIMER, &MainWindow::OnSaveReminderTimer, this, ID_SAVE_REMINDER);
    // The char hook sees each key before the window that has the focus.
    Bind(wxEVT_CHAR_HOOK, &MainWindow::OnCharHook, this);
    Bind(wxEVT_IDLE, &MainWindow::OnIdle, this);
}

void MainWindow::OnCharHook(wxKeyEvent& event)
{
    // The keys of a window of its own, such as the preview, travel up to
    // this window as its parent: they are that window's.
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    // A window without an event object is treated as this frame's.
    if (source && wxGetTopLevelParent(source) != this) {
        event.Skip();
        return;
    }
    // Exactly Ctrl gives wxACCEL_CTRL, no modifier gives wxACCEL_NORMAL, and any other mix gives
    // -1, which matches no row; for example Ctrl+Shift+V passes through untouched.
    const int flags = event.GetModifiers() == wxMOD_CONTROL ? wxACCEL_CTRL
                      : event.HasAnyModifiers()             ? -1
                                                            : wxACCEL_NORMAL;
    for (const KeyCommand& key : kTextKeys) {
        if (key.flags != flags || key.keyCode != event.GetKeyCode())
            continue;
        // The field handles the key itself, natively.
        if (dynamic_cast<wxTextEntry*>(wxWindow::FindFocus())) {
            event.Skip();
            return;
        }
        // Otherwise the key becomes a menu command on this frame: PageDown, for example, sends
        // ID_NEXT_UNIT to OnNextUnit.
        wxCommandEvent command(wxEVT_MENU, key.command);
        command.SetEventObject(this);
        ProcessWindowEvent(command);
        return;
    }
    // Keys that match no row go on to the focused window as usual.
    event.Skip();
}

// The toolkit gives the keys only to the window that has the focus: when it
// went nowhere (its window was hidden, as a picker page is when another tab
// is chosen, or the whole window was disabled, as while the preview is
// open), the window's keys would do nothing. While the window is the active
// one, the focus then goes to the canvas of the view shown, or to the window.
void MainWindow::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // Focus is never taken while the frame is inactive or disabled, for example while the preview
    // has disabled it.
    if (!IsActive() || !IsEnabled())
        return;
    // A hidden window may still count as focused, though it takes no keys.
    const wxWindow* focus = wxWindow::FindFocus();
    if (focus && focus->IsShownOnScreen() && focus->IsEnabled())
        return;
    // With no current view, or its canvas off screen, the frame itself takes the focus.
    wxWindow* canvas = m_currentView ? m_currentView->GetHost() : nullptr;
    if (canvas && canvas->IsShownOnScreen())
        canvas->SetFocus();
    else
        SetFocus();
}

wxString MainWindow::AppName()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    // Before a shell exists, the toolkit's display name is used.
    return shell ? shell->GetDisplayName() : wxTheApp->GetAppDisplayName();
}

wxPoint MainWindow::PopupPositionOf(const wxWindow* button) const
{
    wxPoint position;
    // Adds up the positions from the button up to this frame, giving frame coordinates; the walk
    // ends at a null parent if the button is not inside this frame.
    for (const wxWindow* window = button; window && window != this; window = window->GetParent())
        position += window->GetPosition();
    // Drops the menu just below the button: a button at (10, 5) in a panel at (8, 8) with height
    // 24 gives (18, 37).
    return position + wxPoint(0, button->GetSize().GetHeight());
}

void MainWindow::OnFileMenu(wxCommandEvent&)
{
    PopupMenu(m_fileMenu, PopupPositionOf(m_fileButton));
}

void MainWindow::OnViewMenu(wxCommandEvent&)
{
    PopupMenu(m_viewMenu, PopupPositionOf(m_viewButton));
}

void MainWindow::ShowReminderBar(bool show)
{
    // The timer is stopped every time the bar is shown or hidden; this method never starts it
    // again.
    m_reminderTimer.Stop();
    // Item 2, the document line, and item 3, the reminder bar, are swapped, so exactly one of them
    // shows.
    m_headerColumn->Show(size_t(2), !show);
    m_headerColumn->Show(size_t(3), show);
    // Layout makes the header column arrange itself again after the swap.
    Layout();
}

bool MainWindow::IsReminderBarShown() const
{
    // Reads the shown state of item 3, the reminder bar.
    return m_headerColumn->IsShown(size_t(3));
}
