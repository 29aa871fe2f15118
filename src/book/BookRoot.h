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

#include <functional>
#include <memory>
#include <vector>

class BookPage;
class Cover;
class FacingPages;
class LayoutVariant;
class PageLayout;
class Spine;

// The inner spreads of a root, in order.
using FacingPagesList = std::vector<std::unique_ptr<FacingPages>>;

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

    // A new empty spread for this root, not yet in the list: top/bottom for
    // the cover types "vertical" and "duplex", else left/right.
    FacingPages* CreateSpread();
    unsigned GetSpreadCount() const { return static_cast<unsigned>(m_spreads.size()); }
    // Null out of range.
    FacingPages* GetSpread(unsigned index) const;
    // Takes the spread over, at the end of the list.
    void AppendSpread(FacingPages* spread);
    // Takes the last spread out of the list and hands it to the caller; null
    // without spreads.
    FacingPages* RemoveLastSpread();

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

    // Moves the spread at from so that it lands before the spread that stood
    // at to (at the end when to is the last index + 1 after taking it out);
    // false for from = to or an index out of range.
    virtual bool MoveSpread(unsigned from, unsigned to);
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
    FacingPages* GetCoverSpread() const { return m_coverSpread.get(); }
    // Kinds without a spine refuse it.
    virtual bool SetSpine(Spine* spine) { return false; }
    virtual Spine* GetSpine() const { return nullptr; }

protected:
    // The root takes the cover spread over; each kind sets it once.
    void SetCoverSpread(FacingPages* spread);
    // The cover spread's page in slot 0 (first) or 1 (second).
    BookPage* GetCoverSlot(int slot) const;
    // Puts a page of this root as front cover into frontSlot of the cover
    // spread, or when that is taken as back cover into the other slot;
    // answers the kind it got, 0 when refused.
    int AddCoverPageInOrder(BookPage* page, int frontSlot);
    // Cover page 0 is in frontSlot, 1 in the other; null otherwise.
    BookPage* GetCoverPageIn(unsigned index, int frontSlot) const;
    // 2 when fullSlot holds a page, 1 when only the other does, else 0.
    unsigned CountCoverPages(int fullSlot) const;
    // The page exists and belongs to this root.
    bool OwnsPage(const BookPage* page) const;
    // Visits the inner spreads in order.
    void AcceptSpreads(BookNodeVisitor& visitor);

    // Inner pages two to a spread, first slot then second, as calendars,
    // layflat books and the block of a softcover book hold them. The count
    // is 2 per spread, minus 1 when the last spread's second slot is empty.
    unsigned GetPairedPageCount() const;
    // Page i is in spread i / 2, first slot for even i; null out of range.
    BookPage* GetPairedPage(unsigned index) const;
    // An even count opens a new spread with the page as firstKind in its
    // first slot; an odd count puts it as secondKind into the last spread's
    // second slot.
    void AddPairedPage(BookPage* page, int firstKind, int secondKind);
    // Removes and deletes up to count pages from the end, emptied spreads
    // with them; answers how many.
    unsigned RemovePairedPages(unsigned count);
    // Takes the second slot's page out of the spread and deletes it. The
    // pages of joined spreads form one surface: what lies on the second page
    // goes with it, whichever page holds the box, and the second page's
    // boxes that lie on the first page move onto it.
    void DeleteSecondPage(FacingPages& spread);
    // First slot of spread k is 2k + 1, second slot 2k + 2; 0 elsewhere.
    unsigned GetPairedPageIndex(const BookPage* page) const;
    // The slot of spread index (first slot for slot 0) taken out or filled.
    BookPage* TakeSlot(unsigned spread, int slot);
    void PutSlot(unsigned spread, int slot, BookPage* page);
    // Moves what stands at position from to before position to within
    // count positions, shifting the positions between by one: the order
    // rule of pages and spreads. False for from = to or an index out of range.
    static bool MoveAlong(unsigned from, unsigned to, unsigned count, const std::function<BookPage*(unsigned)>& take,
                          const std::function<void(unsigned, BookPage*)>& put);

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
    FacingPagesList m_spreads;
    std::unique_ptr<FacingPages> m_coverSpread;

    wxDECLARE_ABSTRACT_CLASS(BookRoot);
};
