// The application shell as the document-model tests need it: a book factory
// of the test's choosing, the program's display name, a simple-save flag,
// preferences and current prices to set, a picture factory and template
// manager to hand out, the preview downloads recorded (run by a downloader
// when one is set), the template packages asked for, a new product to hand
// over, a page-count dialog that answers as told, the main window's notices
// counted or recorded, work modes by product kind, a style, a current work
// mode, a navigator maker and a main window to set.
// Installed for its lifetime.
#pragma once

#include "book/ApplicationShell.h"
#include "book/PageCountChoice.h"
#include "render/ImageProxyFactory.h"

#include <functional>
#include <utility>
#include <vector>

class StubApplicationShell : public ApplicationShell
{
public:
    explicit StubApplicationShell(const BookFactory* factory) : m_factory(factory), m_previous(Get()) { Set(this); }
    ~StubApplicationShell() override { Set(m_previous); }

    const BookFactory* GetBookFactory() const override { return m_factory; }
    wxString GetDisplayName() const override { return wxS("Lorvanta-Designer"); }
    bool IsSimpleSave() const override { return simpleSave; }
    UserPrefs* GetUserPrefs() const override { return prefs; }
    const PriceModel* EnsureCurrentPrices() override
    {
        ++priceRequests;
        return prices;
    }
    ImageProxy* GetImageProxy(const wxString& path, int) const override
    {
        return pictures ? pictures->GetProxy(path, path, wxBITMAP_TYPE_ANY) : nullptr;
    }
    TemplateManager* GetTemplateManager() const override { return templates; }
    void DownloadPreviews(TemplateManager& manager, const TemplateObjectList& objects, const wxString& title) override
    {
        downloadTitles.push_back(title);
        if (downloader)
            downloader(manager, objects);
    }
    // Hands over newProduct (null: the wizard was cancelled).
    Book* CreateNewProductDocument() override
    {
        ++wizardRuns;
        return std::exchange(newProduct, nullptr);
    }
    // Records the request; answers templatePackageAvailable (false unless set).
    bool EnsureTemplatePackageByName(wxWindow* parent, const wxString& path, const wxString& phrase) override
    {
        templateRequests.push_back({parent, path, phrase, nullptr});
        return templatePackageAvailable;
    }
    // Records the object's request the same way.
    bool EnsureTemplatePackage(wxWindow* parent, TemplateObject& object, const wxString& phrase) override
    {
        templateRequests.push_back({parent, wxString(), phrase, &object});
        return templatePackageAvailable;
    }
    // Answers pageCountAnswer, as OK unless pageCountCancelled.
    bool ChoosePageCount(const Book& book, const PriceModel& offered, const wxString& title,
                         PageCountChoice& choice) override
    {
        pageCountDialogs.push_back({&book, &offered, title});
        choice = pageCountAnswer;
        return !pageCountCancelled;
    }
    void SetDocument(BookDocument* document) override { current = document; }
    void SetUsedImages(BookDocument*) override { ++usedImageNotices; }
    void ShowFirstPage(BookDocument*) override { ++firstPageNotices; }
    void UpdateTitle() override { ++titleUpdates; }
    void OnDocumentClosed(BookDocument* document) override
    {
        if (current == document)
            current = nullptr;
        ++closedNotices;
    }
    const GuiStyle* GetGuiStyle() const override { return style; }
    WorkMode* GetCurrentWorkMode() const override { return workMode; }
    void SetCurrentWorkMode(WorkMode* mode) override
    {
        if (mode)
            workMode = mode;
    }
    // Records the kind asked for; makes the navigator with makeNavigator when set.
    PageNavigator* CreatePageNavigator(bool limited, wxWindow* parent) override
    {
        navigatorKinds.push_back(limited);
        return makeNavigator ? makeNavigator(limited, parent) : nullptr;
    }
    // Records the number and runs onEditPage, when set, as the main window
    // would send its page designer there.
    void EditPage(size_t pageNumber) override
    {
        editedPages.push_back(pageNumber);
        if (onEditPage)
            onEditPage(pageNumber);
    }
    // workModes[kind], null past its end.
    WorkMode* GetWorkMode(int kind) const override
    {
        return kind >= 0 && static_cast<size_t>(kind) < workModes.size() ? workModes[kind] : nullptr;
    }
    // mainWindow when set, else the application's top window.
    void ShowImprint(wxWindow*) override { ++imprints; }
    void ShowTutorial(wxWindow*, const wxString& key) override { tutorials.push_back(key); }
    wxWindow* GetMainWindow() const override { return mainWindow ? mainWindow : ApplicationShell::GetMainWindow(); }

    bool simpleSave = false;
    // The work modes by product kind; none unless a test sets them.
    std::vector<WorkMode*> workModes;
    Book* newProduct = nullptr;
    int wizardRuns = 0;
    UserPrefs* prefs = nullptr;
    const PriceModel* prices = nullptr;
    int priceRequests = 0;
    struct PageCountDialog
    {
        const Book* book;
        const PriceModel* prices;
        wxString title;
    };
    std::vector<PageCountDialog> pageCountDialogs;
    PageCountChoice pageCountAnswer;
    bool pageCountCancelled = false;
    ImageProxyFactory* pictures = nullptr;
    TemplateManager* templates = nullptr;
    std::function<void(TemplateManager&, const TemplateObjectList&)> downloader;
    std::vector<wxString> downloadTitles;
    BookDocument* current = nullptr;
    int usedImageNotices = 0;
    int firstPageNotices = 0;
    int titleUpdates = 0;
    int imprints = 0;
    // The text keys of the tutorials shown, in order.
    std::vector<wxString> tutorials;
    int closedNotices = 0;
    const GuiStyle* style = nullptr;
    WorkMode* workMode = nullptr;
    std::function<PageNavigator*(bool limited, wxWindow* parent)> makeNavigator;
    // One entry per navigator asked for: true for the limited kind.
    std::vector<bool> navigatorKinds;
    std::vector<size_t> editedPages;
    std::function<void(size_t)> onEditPage;
    wxWindow* mainWindow = nullptr;
    struct TemplateRequest
    {
        wxWindow* parent;
        wxString path;
        wxString phrase;
        // Null when asked by path.
        TemplateObject* object;
    };
    std::vector<TemplateRequest> templateRequests;
    bool templatePackageAvailable = false;

private:
    const BookFactory* m_factory;
    ApplicationShell* m_previous;
};
