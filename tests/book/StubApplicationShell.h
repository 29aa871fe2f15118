// The application shell as the document-model tests need it: a book factory
// of the test's choosing, the program's display name, a simple-save flag and
// preferences to set, the main window's notices counted, and work modes by
// product kind to set. Installed for its lifetime.
#pragma once

#include "book/ApplicationShell.h"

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
    // workModes[kind], null past its end.
    WorkMode* GetWorkMode(int kind) const override
    {
        return kind >= 0 && static_cast<size_t>(kind) < workModes.size() ? workModes[kind] : nullptr;
    }

    bool simpleSave = false;
    // The work modes by product kind; none unless a test sets them.
    std::vector<WorkMode*> workModes;
    Book* newProduct = nullptr;
    int wizardRuns = 0;
    UserPrefs* prefs = nullptr;
    BookDocument* current = nullptr;
    int usedImageNotices = 0;
    int firstPageNotices = 0;
    int titleUpdates = 0;
    int closedNotices = 0;

private:
    const BookFactory* m_factory;
    ApplicationShell* m_previous;
};
