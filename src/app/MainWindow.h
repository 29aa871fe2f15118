// The program's one frame: a header with the menu buttons, the line that
// describes the open document (or the save reminder in its place) and the
// logo; the picker notebook on the left (pictures, layouts, backgrounds) and
// the work notebook on the right, whose pages host the page designer, the
// cover designer, the page overview and the empty order page. It turns
// buttons, pop-up menus, the menu bar and the keys into commands, runs the
// start requests until a document is open, and follows the document that
// is current. GUI thread only.
#pragma once

#include <wx/docview.h>
#include <wx/timer.h>

#include <functional>

class BackgroundSelectBox;
class Book;
class BookDocument;
class BookView;
class ControlDecorator2;
class CustomNotebook;
class CustomPanel;
class EntryDialog;
class GroupedLayoutSelectBox;
class GuiStyle;
class ImageSelectBox;
class MainDialog;
class PageBrowser;
class PageEditor;
class TemplateObjectSelectBox;
class WorkMode;
class wxBookCtrlEvent;
class wxMenu;
class wxSizer;
class wxArrayString;
class wxStaticText;

class MainWindow : public wxDocParentFrame
{
public:
    // The program's window and command ids.
    enum Ids : int {
        ID_PICKER_NOTEBOOK = 6499,
        ID_WORK_NOTEBOOK = 6500,
        ID_FILE_MENU = 6501,
        ID_VIEW_MENU = 6502,
        ID_HELP = 6503,
        ID_SHOW_PAGE_DESIGN = 6504,
        ID_SHOW_OVERVIEW = 6505,
        ID_PREVIEW = 6506,
        ID_ORDER = 6508,
        ID_SAVE_NOW = 6509,
        ID_NOT_NOW = 6510,
        ID_SAVE_REMINDER = 6511,
        ID_PREVIOUS_UNIT = 6513,
        ID_NEXT_UNIT = 6514,
        ID_FIRST_UNIT = 6515,
        ID_LAST_UNIT = 6516,
        ID_IMAGES_FIRST = 6517,
    };
    // The pages of the work notebook.
    enum WorkPage : int { kPageDesign = 0, kCoverDesign = 1, kOverview = 2, kOrderPage = 3 };
    // The pages of the picker notebook.
    enum PickerPage : int { kPicturesPage = 0, kLayoutsPage = 1, kBackgroundsPage = 2 };
    static constexpr int kImagePickerCount = 3;
    // The save reminder fires this long after the last save or dismissal.
    static constexpr int kReminderDelay = 600000;

    // What the start dialog shows, and how an order runs; tests put in their
    // own (CreateStartPage and RunOrderWizard unless set).
    using StartPageMaker = std::function<EntryDialog*(const GuiStyle* style, MainDialog* host)>;
    using OrderRunner = std::function<bool(wxWindow* parent)>;

    MainWindow(const GuiStyle* style, wxDocManager* manager, const wxString& title);
    ~MainWindow() override;

    // The document object's notices (the current document, Part of the
    // document's life): makes document current, sends the page designer to
    // its first page, sets the title, marks the used pictures, forgets a
    // closed document, and sends the designer to a page the overview chose
    // (the page number as the user knows it).
    void SetDocument(BookDocument* document);
    void ShowFirstPage(BookDocument* document);
    void UpdateTitle();
    void SetUsedImages(BookDocument* document);
    void OnDocumentClosed(BookDocument* document);
    void EditPage(size_t pageNumber);

    // The view of the canvas on the selected work page becomes current.
    void UpdateCurrentView();
    // The current view's range mask goes to the layout and background pickers.
    void UpdatePickerFilters();
    // The reminder bar in place of the document line (true) or the reverse;
    // stops the reminder timer.
    void ShowReminderBar(bool show);
    bool IsReminderBarShown() const;

    // Where a pop-up menu of button opens: the button's left edge, just
    // below it, in the frame's client coordinates.
    wxPoint PopupPositionOf(const wxWindow* button) const;

    void SetStartPageMaker(StartPageMaker maker) { m_startPageMaker = std::move(maker); }
    void SetOrderRunner(OrderRunner runner) { m_orderRunner = std::move(runner); }

    BookDocument* GetCurrentDocument() const { return m_document; }
    BookView* GetCurrentView() const { return m_currentView; }
    BookView* GetPageDesignerView() const;
    BookView* GetOverviewView() const;
    PageBrowser* GetPageDesigner() const { return m_pageDesigner; }
    PageEditor* GetOverviewCanvas() const { return m_overviewCanvas; }
    CustomNotebook* GetWorkNotebook() const { return m_workNotebook; }
    CustomNotebook* GetPickerNotebook() const { return m_pickerNotebook; }
    // The notebook pages not shown at start are built when first shown;
    // these accessors build the page of what they return if it is not yet.
    PageBrowser* GetCoverDesigner() const;
    CustomNotebook* GetBackgroundsNotebook() const;
    ImageSelectBox* GetImagePicker(int index) const;
    GroupedLayoutSelectBox* GetLayoutPicker() const;
    BackgroundSelectBox* GetBackgroundPicker() const;
    TemplateObjectSelectBox* GetTemplateObjectPicker() const;
    wxMenu* GetFileMenu() const { return m_fileMenu; }
    wxMenu* GetViewMenu() const { return m_viewMenu; }
    wxStaticText* GetDocumentLine() const { return m_documentLine; }
    wxTimer& GetReminderTimer() { return m_reminderTimer; }
    EntryDialog* GetShownStartPage() const { return m_shownStartPage; }

    // The commands, as the event tables route them.
    void OnFileMenu(wxCommandEvent& event);
    void OnViewMenu(wxCommandEvent& event);
    void OnOrder(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnNotNow(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnShowPageDesign(wxCommandEvent& event);
    void OnShowOverview(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnImprint(wxCommandEvent& event);
    void OnPreviousUnit(wxCommandEvent& event);
    void OnNextUnit(wxCommandEvent& event);
    void OnFirstUnit(wxCommandEvent& event);
    void OnLastUnit(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnStartRequest(wxCommandEvent& event);
    void OnPageNavigation(wxCommandEvent& event);
    void OnImageFolderChanged(wxCommandEvent& event);
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnSaveReminderTimer(wxTimerEvent& event);

private:
    // Construction.
    void BuildMenus();
    void BuildMenuBar();
    void BuildAccelerators();
    wxSizer* BuildHeader();
    wxSizer* BuildBody();
    void BuildPickerNotebook();
    void BuildWorkNotebook();
    // The picker notebook's pages and picture pickers; each page but the
    // first picture picker is made when first shown, and takes on what the
    // pickers were told until then.
    wxWindow* MakePicturesPage();
    wxWindow* MakeImagePicker(int index);
    wxWindow* MakeLayoutsPage();
    wxWindow* MakeBackgroundsPage();
    wxWindow* MakeCoverPage();
    // A work page's plate around the panel that holds its content.
    ControlDecorator2* MakeWorkPlate() const;
    // A work page: the decorated panel that holds its content, under label.
    CustomPanel* AddWorkPage(const wxString& label);
    // A hint line above a work page's content.
    void AddHint(CustomPanel* page, const char* text, int flags);
    void BindEvents();

    // The keys the accelerator table cannot take: those a focused text
    // field keeps for its text (Ctrl+A/C/V/X, Home, End, Page Up, Page Down),
    // which act on the designer everywhere else in this window; keys typed
    // into another top-level window (the preview) are left to it.
    void OnCharHook(wxKeyEvent& event);
    // Gives the focus back to the window when it went nowhere.
    void OnIdle(wxIdleEvent& event);

    // Commands.
    // The document manager's command with the id (save, open, new, close).
    void RunDocumentCommand(int id);
    void StartReminder();
    bool HasCurrentBook() const;
    // Selects the work page; page design and overview set the check marks.
    void ShowWorkPage(int page);
    void CheckViewItems(bool pageDesign);
    // An empty start request, posted to the frame.
    void PostStartRequest();
    // The page designer while it shows the current view; null otherwise.
    PageBrowser* DesignerIfCurrent() const;
    void MoveUnit(int step);
    void SendEditorOperation(int operation);

    // The current document.
    // Opens path without asking (the template's filter decides whether it
    // can be opened at all).
    void OpenSilently(const wxString& path);
    // Runs the start dialog and acts on its end code; false when the window
    // was closed.
    bool RunStartDialog();
    // A new page designer or overview canvas on its work page showing view,
    // in place of the old one.
    void ReplacePageDesigner(BookView* view);
    void ReplaceOverview(BookView* view);
    PageBrowser* MakePageDesigner(CustomPanel* page) const;
    PageEditor* MakeOverviewCanvas(CustomPanel* page) const;
    void ClearViews();
    void ShowFolders(const Book& book);
    // The paths the picture pickers tick; not owned.
    void MarkUsedImages(const wxArrayString* paths);
    // The template package's objects on the backgrounds page, once it is made.
    void ShowTemplatePackage();
    Book* CurrentBook() const;
    WorkMode* WorkModeOf(const Book& book) const;
    // The document line: the text for a shown document, or that of none.
    void SetDocumentLine(const wxString& text);
    static wxString NoDocumentText();
    // The display name of the application shell (the toolkit's without one).
    static wxString AppName();

    BookDocument* m_document = nullptr;
    BookView* m_currentView = nullptr;
    // The page designer and the overview canvas are made anew for every
    // document on their work pages.
    PageBrowser* m_pageDesigner = nullptr;
    PageEditor* m_overviewCanvas = nullptr;
    PageBrowser* m_coverDesigner = nullptr;
    CustomPanel* m_pageDesignerPage = nullptr;
    CustomPanel* m_overviewPage = nullptr;
    // The pickers, the cover designer and the backgrounds notebook are null
    // until their pages are made.
    ImageSelectBox* m_imagePickers[kImagePickerCount] = {};
    // What the picture pickers were last told: each one's folder (empty for
    // none) and the paths they tick.
    wxString m_imageFolders[kImagePickerCount];
    const wxArrayString* m_usedImages = nullptr;
    // The last template package a document had; empty for none.
    wxString m_templatePackage;
    GroupedLayoutSelectBox* m_layoutPicker = nullptr;
    BackgroundSelectBox* m_backgroundPicker = nullptr;
    TemplateObjectSelectBox* m_templateObjectPicker = nullptr;
    wxSizer* m_headerColumn = nullptr;
    CustomNotebook* m_pickerNotebook = nullptr;
    CustomNotebook* m_pictureNotebook = nullptr;
    CustomNotebook* m_workNotebook = nullptr;
    CustomNotebook* m_backgroundsNotebook = nullptr;
    wxWindow* m_fileButton = nullptr;
    wxWindow* m_viewButton = nullptr;
    wxStaticText* m_documentLine = nullptr;
    EntryDialog* m_shownStartPage = nullptr;
    const GuiStyle* m_style;
    wxMenu* m_fileMenu = nullptr;
    wxMenu* m_viewMenu = nullptr;
    wxTimer m_reminderTimer;
    StartPageMaker m_startPageMaker;
    OrderRunner m_orderRunner;
};
