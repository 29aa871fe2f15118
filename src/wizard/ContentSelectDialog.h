// The automatic-fill page, last of the photo book's wizard: the user
// collects pictures from folders, types a title and picks one of the page
// counts that suit the number of pictures; "Buch gestalten" then adds the
// pages to the new book and fills them: pictures on content layouts that
// match their orientations, pictures on the cover pages, the title on the
// cover and the spine, and backgrounds of the chosen design template. When
// the user did not ask for automatic filling, entering the page ends the
// wizard at once.
//
// The page keeps its pictures, title and folder while the user goes back and
// forth; every entry reads the content layouts and the page counts anew. The
// document changes only when the page is left forwards.
#pragma once

#include "dialogs/MainDialogPlugin.h"
#include "wizard/ContentLayoutTable.h"

#include <wx/scrolwin.h>

#include <vector>

class Book;
class BookPage;
class ContentLayout;
class CustomTextCtrl;
class ElementContainer;
class FacingPages;
class FrameSet;
class ImageElement;
class ImageListBox;
class ImageProxy;
class LargeCustomButton;
class NewProductRequest;
class PreloadThread;
class TextElement;
class wxStaticText;

class ContentSelectDialog : public MainDialogPlugin
{
public:
    enum Ids : int {
        ID_PICTURES = 6000,
        ID_ADD_PICTURES = 6001,
        ID_REMOVE_MARKED = 6002,
        ID_REMOVE_ALL = 6003,
        ID_SORT_BY_NAME = 6004,
        ID_SORT_BY_DATE = 6005,
        ID_PICTURE_COUNT = 6007,
        ID_TITLE = 6008,
    };
    // How many page counts the page offers at most.
    static constexpr size_t kPageCountButtons = 30;

    // The request (not owned) outlives the page.
    ContentSelectDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host);
    ~ContentSelectDialog() override;

    void OnEnter() override;
    // Checks the pictures, the page count and the title, then fills the
    // document; true ends the wizard.
    bool OnLeave() override;

    // Loads the pictures of the folder as a confirmed folder choice does:
    // the picture files directly in it, on the preload thread, behind a
    // progress dialog.
    void AddImagesFrom(const wxString& folder);

    ImageListBox* GetPictureList() const { return m_pictures; }
    // The page-count buttons, shown or hidden; each carries its page count
    // as client data (0 while it has none).
    const std::vector<LargeCustomButton*>& GetPageCountButtons() const { return m_pageCountButtons; }

    // Shown landscape: wider than high with the orientation codes 1 to 4,
    // at most as wide as high with the codes 5 to 8 (turned a quarter).
    static bool IsShownLandscape(const wxSize& stored, int orientation);
    // A picture of that many pixels covers a page of pageSize units at
    // maxScaling units per pixel, upright or turned.
    static bool HasResolutionFor(const wxSize& pixels, const wxSize& pageSize, unsigned long maxScaling);

private:
    // A picture of the list as the fill uses it: its file proxy (the list
    // holds the reference) and how it is shown.
    struct Picture {
        ImageProxy* file;
        bool landscape;
    };
    // The picture and text boxes of one page while a layout is applied.
    struct PageBoxes;
    // The pictures a page is to take: from the cursor up to where the
    // distribution's counts so far reach, and the picture pages after it.
    struct PagePlan {
        int from;
        int end;
        int pagesAfter;
    };
    // What the fill works with while the page is left.
    struct Fill {
        std::vector<Picture> pictures;
        // The template's backgrounds, one reference each.
        std::vector<ImageProxy*> backgrounds;
    };

    // The page's message boxes, captioned with the display name: a refusal
    // (OK, warning icon) and a question (Yes and No; true for Yes).
    void ShowWarning(const wxString& text);
    bool AskQuestion(const wxString& text);
    // The application's display name.
    static wxString Caption();

    // Building.
    wxWindow* BuildTitleFrame();
    wxWindow* BuildPictureFrame();
    wxWindow* BuildPageCountFrame();
    wxSizer* BuildButtonRow();

    // Page counts.
    void RegisterContentLayout(const ContentLayout& layout);
    void UpdatePageCounts();
    void HidePageCountButtons();
    // Pages that take pictures for a page count h.
    int PicturePages(const Book& book, int pageCount) const;
    void ScrollToSelected();
    LargeCustomButton* GetSelectedButton() const;

    // Loading.
    void OnAddImages(wxCommandEvent& event);
    void OnImageLoaded(wxCommandEvent& event);
    void OnLoadingFinished(wxCommandEvent& event);
    void OnRemoveMarked(wxCommandEvent& event);
    void OnRemoveAll(wxCommandEvent& event);
    void OnSort(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void WaitForLoading(PreloadThread& thread, size_t count);

    // The checks before filling, each refusal told.
    bool CheckBeforeFilling();

    // Filling (ContentSelectDialogFill.cpp).
    void FillDocument(Book& book, unsigned pageCount);
    Fill CollectFill(Book& book) const;
    void FillCover(Book& book, const Fill& fill);
    void FillInnerPages(Book& book, const Fill& fill, const std::vector<int>& counts);
    const ContentLayout* ChooseContentLayout(const Fill& fill, const PagePlan& plan, int range) const;
    const ContentLayout* PickContentLayout(const Fill& fill, int k, int from, int range, bool exactly) const;
    // The frame set for range of the layout chosen for the page; null for none.
    const FrameSet* ChooseFrameSet(const Fill& fill, const PagePlan& plan, int range) const;
    int LayoutSpread(const Fill& fill, FacingPages& spread, const PagePlan& left, PagePlan right);
    int ApplyFrameSets(const Fill& fill, FacingPages& spread, int cursor, const FrameSet* left,
                       const FrameSet* right, double sx, double sy);
    static void SortBoxes(ElementContainer& page, const wxPoint& secondPage, bool twoPages, PageBoxes& first,
                          PageBoxes& second);
    int ApplyFrameSet(const Fill& fill, ElementContainer& page, PageBoxes& boxes, int cursor, const FrameSet* frames,
                      const wxPoint& offset, double sx, double sy);
    void SetElementPicture(ImageElement& element, const Picture* picture);
    void SetPagePicture(BookPage& page, ImageProxy* file);
    void SetTemplateBackground(const Fill& fill, BookPage& page, bool right);
    void SetTitleText(TextElement& element, const wxString& title);

    NewProductRequest& m_request;
    CustomTextCtrl* m_title = nullptr;
    ImageListBox* m_pictures = nullptr;
    wxStaticText* m_pictureCount = nullptr;
    wxScrolledWindow* m_pageCountPanel = nullptr;
    // Owned by the panel.
    std::vector<LargeCustomButton*> m_pageCountButtons;
    wxString m_lastFolder;
    ContentLayoutTable m_contentLayouts;
    // Written by the loading handlers: pictures processed (−1 once the run
    // finished) and pictures rejected for their resolution.
    int m_processed = 0;
    int m_rejected = 0;

    wxDECLARE_EVENT_TABLE();
};
