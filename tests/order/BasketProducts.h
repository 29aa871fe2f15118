// Documents for the basket tests: books on page layouts of any name and
// product kind (one hard cover "hard" each), with a file path and a stored
// copy count, and the work modes the stub application shell hands out per
// kind. The layouts live as long as the fixture; a book's reference goes to
// the caller (the basket, or ReleaseBook).
#pragma once

#include "catalogue/LayoutKeywords.h"
#include "workmodes/BookWorkMode.h"

#include <wx/string.h>

#include <map>
#include <memory>
#include <vector>

class Book;
class Cover;
class PageLayout;

// A photo book's work mode with the test's choice of copy count and
// description naming the kind.
class TestWorkMode : public BookWorkMode
{
public:
    TestWorkMode(bool copyCountChoice, const wxString& noun) : m_copyCountChoice(copyCountChoice), m_noun(noun) {}
    bool HasCopyCountChoice() const override { return m_copyCountChoice; }
    wxString GetDescription(const Book&) const override { return m_noun; }
    // Counts the checks and answers allowOrder.
    bool CheckBeforeOrder(Book&, wxWindow*) const override
    {
        ++orderChecks;
        return allowOrder;
    }

    bool allowOrder = true;
    mutable int orderChecks = 0;

private:
    bool m_copyCountChoice;
    wxString m_noun;
};

class BasketProducts
{
public:
    BasketProducts();
    ~BasketProducts();

    // A new book (one reference) on the layout of that name, made on first
    // use with the kind; path names its file.
    Book* MakeBook(const wxString& layout, const wxString& path, ProductType kind = ProductType::Book,
                   unsigned copyCount = 0);
    // The layout of that name, made on first use with the kind (a test adds
    // user options to it).
    PageLayout& LayoutNamed(const wxString& layout, ProductType kind = ProductType::Book);
    TestWorkMode& WorkModeOf(ProductType kind) { return *m_workModes[static_cast<size_t>(kind)]; }
    // Index = product kind: the photo book "Fotobuch" without, the folding
    // card "Klappkarte" with the copy-count choice, the others "Produkt".
    std::vector<WorkMode*> WorkModes();

private:
    struct Layout;
    std::map<wxString, std::unique_ptr<Layout>> m_layouts;
    std::vector<std::unique_ptr<TestWorkMode>> m_workModes;
};
