// The application shell as the document-model tests need it: a book factory
// of the test's choosing, the program's display name, a simple-save flag and
// preferences to set, and the main window's notices counted; a style, a
// current work mode and a navigator maker to set. Installed for its lifetime.
#pragma once

#include "book/ApplicationShell.h"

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
    // Hands over newProduct (null: the wizard was cancelled).
    Book* CreateNewProductDocument() override
    {
        ++wizardRuns;
        return std::exchange(newProduct, nullptr);
    }
    // No template package is ever available.
    bool EnsureTemplatePackageByName(wxWindow*, const wxString&, const wxString&) override { return false; }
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
    // Records the kind asked for; makes the navigator with makeNavigator when set.
    PageNavigator* CreatePageNavigator(bool limited, wxWindow* parent) override
    {
        navigatorKinds.push_back(limited);
        return makeNavigator ? makeNavigator(limited, parent) : nullptr;
    }

    bool simpleSave = false;
    Book* newProduct = nullptr;
    int wizardRuns = 0;
    UserPrefs* prefs = nullptr;
    BookDocument* current = nullptr;
    int usedImageNotices = 0;
    int firstPageNotices = 0;
    int titleUpdates = 0;
    int closedNotices = 0;
    const GuiStyle* style = nullptr;
    WorkMode* workMode = nullptr;
    std::function<PageNavigator*(bool limited, wxWindow* parent)> makeNavigator;
    // One entry per navigator asked for: true for the limited kind.
    std::vector<bool> navigatorKinds;

private:
    const BookFactory* m_factory;
    ApplicationShell* m_previous;
};
