// The top node of a document tree: the product's page layout, layout variant
// and cover from the catalogue, the document options, the article text and
// barcode caption, the editing grid, and the rules by which each product
// kind groups its pages into spreads and gives them their kinds. The six
// kinds (hardcover, layflat, softcover, calendar, facing calendar, postcard)
// answer the predicates and own the spreads.
#pragma once

#include "book/BookOptions.h"
#include "book/nodes/BookNode.h"

#include <wx/string.h>

class BookPage;
class Cover;
class FacingPages;
class LayoutVariant;
class PageLayout;
class Spine;

class BookRoot : public BookNode
{
public:
    // Layout, variant (null for a layout without variants) and cover belong to
    // the layout table and outlive the root. No options, no grid.
    BookRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover);
    ~BookRoot() override;

    const PageLayout& GetPageLayout() const { return *m_layout; }
    const LayoutVariant* GetLayoutVariant() const { return m_variant; }
    const Cover& GetCover() const { return *m_cover; }
    // Cover types "vertical" and "duplex" stack the pages of a spread.
    bool HasTopBottomSpreads() const;

    const BookOptions& GetOptions() const { return m_options; }
    // The options become a copy of options.
    void SetOptions(const BookOptions& options) { m_options = options; }
    unsigned GetYear() const;
    void SetYear(unsigned year);
    unsigned GetMonth() const;
    void SetMonth(unsigned month);
    unsigned GetCopyCount() const;
    void SetCopyCount(unsigned count);
    wxString GetPackage() const;
    void SetPackage(const wxString& package);
    bool IsAutoLayout() const;
    void SetAutoLayout(bool autoLayout);
    bool HasPageNumbers() const;
    void SetPageNumbers(bool pageNumbers);

    // The barcode encodes the article text when it has exactly 10 characters.
    const wxString& GetArticleText() const { return m_articleText; }
    void SetArticleText(const wxString& text) { m_articleText = text; }
    // Printed over the barcode.
    const wxString& GetBarcodeCaption() const { return m_barcodeCaption; }
    void SetBarcodeCaption(const wxString& caption) { m_barcodeCaption = caption; }
    // Inches; 0 means no grid and no snapping.
    double GetGridSpacing() const { return m_gridSpacing; }
    void SetGridSpacing(double inches) { m_gridSpacing = inches; }
    double GetSnapDistance() const { return m_snapDistance; }
    void SetSnapDistance(double inches) { m_snapDistance = inches; }

    bool IsValid() const override { return true; }

    // Inner spreads form one surface (elements may cross the fold).
    virtual bool HasJoinedSpreads() const = 0;
    // The first inner spread begins with a left page.
    virtual bool FirstSpreadHasLeftPage() const = 0;
    // Inner pages have their margin on all four sides, else on the outer ones.
    virtual bool HasFullPageMargins() const = 0;
    // The same for cover pages.
    virtual bool HasFullCoverMargins() const = 0;
    // The cover spread forms one surface.
    virtual bool HasJoinedCover() const = 0;
    // The cover pages are the first and last pages of the block.
    virtual bool HasCoverPagesInBlock() const = 0;
    // The number of pages the product is priced and ordered with.
    virtual unsigned GetProductPageCount() const = 0;

    // Moves a page by index; false when refused (the base refuses always).
    virtual bool MovePage(unsigned from, unsigned to) { return false; }
    // Takes a page of this root over, gives it its kind and puts it into a
    // slot; false for a page of another root.
    virtual bool AddPage(BookPage* page) = 0;
    virtual unsigned GetPageCount() const = 0;
    // Null out of range.
    virtual BookPage* GetPage(unsigned index) const = 0;
    // Removes and deletes up to count pages from the end; answers how many.
    virtual unsigned RemovePages(unsigned count) = 0;
    // The page's printed number (the first inner page is 1); 0 for null or a
    // page outside the inner spreads.
    virtual unsigned GetPageIndex(const BookPage* page) const = 0;
    virtual bool AddCoverPage(BookPage* page) = 0;
    virtual unsigned GetCoverPageCount() const = 0;
    virtual BookPage* GetCoverPage(unsigned index) const = 0;
    virtual FacingPages* GetCoverSpread() const = 0;
    // Kinds without a spine refuse it.
    virtual bool SetSpine(Spine* spine) { return false; }
    virtual Spine* GetSpine() const { return nullptr; }

private:
    unsigned GetUnsignedOption(const char* name) const;
    void SetUnsignedOption(const char* name, unsigned value);
    bool GetBoolOption(const char* name) const;
    void SetBoolOption(const char* name, bool value);

    const PageLayout* m_layout;
    const LayoutVariant* m_variant;
    const Cover* m_cover;
    BookOptions m_options;
    wxString m_articleText;
    wxString m_barcodeCaption;
    double m_gridSpacing = 0.0;
    double m_snapDistance = 0.0;

    wxDECLARE_ABSTRACT_CLASS(BookRoot);
};
