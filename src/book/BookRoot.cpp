/*
 * Implements the part shared by every product root. Options are stored as strings in a BookOptions
 * list and converted on each get or set. Inner spreads are kept in an ordered, owned list, and a
 * separate cover spread holds the front and back covers in its two slots. Paired pages are
 * numbered across the spreads, two per spread, with only the last spread possibly half full.
 */
#include "book/BookRoot.h"

#include "book/containers/BookPage.h"
#include "book/elements/Element.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "book/spreads/FacingHorizontalPages.h"
#include "book/spreads/FacingVerticalPages.h"
#include "catalogue/Cover.h"
#include "foundation/XMLExportable.h"

wxIMPLEMENT_ABSTRACT_CLASS(BookRoot, BookNode);

BookRoot::BookRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
    : m_layout(&layout), m_variant(variant), m_cover(&cover)
{
}

BookRoot::~BookRoot() = default;

bool BookRoot::HasTopBottomSpreads() const
{
    return m_cover->GetType() == CoverType::Vertical || m_cover->GetType() == CoverType::Duplex;
}

unsigned BookRoot::GetUnsignedOption(const char* name) const
{
    // Each typed option reads and writes its string value through the XMLExportable parse and
    // format helpers.
    return static_cast<unsigned>(XMLExportable::ParseULong(m_options.Get(name)));
}

void BookRoot::SetUnsignedOption(const char* name, unsigned value)
{
    m_options.Set(name, XMLExportable::FormatUInt(value));
}

bool BookRoot::GetBoolOption(const char* name) const
{
    return XMLExportable::ParseBool(m_options.Get(name));
}

void BookRoot::SetBoolOption(const char* name, bool value)
{
    m_options.Set(name, XMLExportable::FormatBool(value));
}

unsigned BookRoot::GetYear() const
{
    return GetUnsignedOption("year");
}

void BookRoot::SetYear(unsigned year)
{
    SetUnsignedOption("year", year);
}

unsigned BookRoot::GetMonth() const
{
    return GetUnsignedOption("month");
}

void BookRoot::SetMonth(unsigned month)
{
    SetUnsignedOption("month", month);
}

unsigned BookRoot::GetCopyCount() const
{
    return GetUnsignedOption("copyCount");
}

void BookRoot::SetCopyCount(unsigned count)
{
    SetUnsignedOption("copyCount", count);
}

wxString BookRoot::GetPackage() const
{
    return m_options.Get("package");
}

void BookRoot::SetPackage(const wxString& package)
{
    m_options.Set("package", package);
}

bool BookRoot::IsAutoLayout() const
{
    return GetBoolOption("autoLayout");
}

void BookRoot::SetAutoLayout(bool autoLayout)
{
    SetBoolOption("autoLayout", autoLayout);
}

bool BookRoot::HasPageNumbers() const
{
    return GetBoolOption("pageNumbers");
}

void BookRoot::SetPageNumbers(bool pageNumbers)
{
    SetBoolOption("pageNumbers", pageNumbers);
}

FacingPages* BookRoot::CreateSpread()
{
    if (HasTopBottomSpreads())
        return new FacingVerticalPages(*this);
    return new FacingHorizontalPages(*this);
}

FacingPages* BookRoot::GetSpread(unsigned index) const
{
    return index < m_spreads.size() ? m_spreads[index].get() : nullptr;
}

void BookRoot::AppendSpread(FacingPages* spread)
{
    if (spread)
        m_spreads.emplace_back(spread);
}

FacingPages* BookRoot::RemoveLastSpread()
{
    if (m_spreads.empty())
        return nullptr;
    FacingPages* last = m_spreads.back().release();
    m_spreads.pop_back();
    return last;
}

bool BookRoot::MoveSpread(unsigned from, unsigned to)
{
    const unsigned count = GetSpreadCount();
    if (to >= count || from == to || from >= count)
        return false;
    std::unique_ptr<FacingPages> moved = std::move(m_spreads[from]);
    m_spreads.erase(m_spreads.begin() + from);
    // After the erase, positions after from shift down by one. Example: for A B C D, MoveSpread(1,
    // 3) gives A C B D, so the spread lands before the one that was at to.
    if (from < to)
        --to;
    m_spreads.insert(m_spreads.begin() + to, std::move(moved));
    return true;
}

void BookRoot::SetCoverSpread(FacingPages* spread)
{
    m_coverSpread.reset(spread);
}

BookPage* BookRoot::GetCoverSlot(int slot) const
{
    // Slot 0 is the left page and any other value the right page; the cover spread must already be
    // set.
    return slot == 0 ? m_coverSpread->GetLeftPage() : m_coverSpread->GetRightPage();
}

int BookRoot::AddCoverPageInOrder(BookPage* page, int frontSlot)
{
    if (!OwnsPage(page))
        return kNoPageKind;
    const int backSlot = 1 - frontSlot;
    // The front slot is filled first, then the other, and a page is refused when both are taken.
    // Example: with frontSlot 1, the first page goes right as front cover and the second left as
    // back cover.
    const int slot = !GetCoverSlot(frontSlot) ? frontSlot : !GetCoverSlot(backSlot) ? backSlot : -1;
    if (slot < 0)
        return kNoPageKind;
    const int kind = slot == frontSlot ? kFrontCover : kBackCover;
    page->SetPageKind(kind);
    if (slot == 0)
        m_coverSpread->SetLeftPage(page);
    else
        m_coverSpread->SetRightPage(page);
    return kind;
}

BookPage* BookRoot::GetCoverPageIn(unsigned index, int frontSlot) const
{
    if (index > 1)
        return nullptr;
    return GetCoverSlot(index == 0 ? frontSlot : 1 - frontSlot);
}

unsigned BookRoot::CountCoverPages(int fullSlot) const
{
    // Answers 2 as soon as fullSlot holds a page, without looking at the other slot; under
    // AddCoverPageInOrder's order that holds when fullSlot is its back slot.
    if (GetCoverSlot(fullSlot))
        return 2;
    return GetCoverSlot(1 - fullSlot) ? 1 : 0;
}

bool BookRoot::OwnsPage(const BookPage* page) const
{
    return page && &page->GetRoot() == this;
}

void BookRoot::AcceptSpreads(BookNodeVisitor& visitor)
{
    for (const auto& spread : m_spreads)
        spread->Accept(visitor);
}

unsigned BookRoot::GetPairedPageCount() const
{
    if (m_spreads.empty())
        return 0;
    return 2 * GetSpreadCount() - (m_spreads.back()->GetRightPage() ? 0 : 1);
}

BookPage* BookRoot::GetPairedPage(unsigned index) const
{
    if (index >= GetPairedPageCount())
        return nullptr;
    const FacingPages& spread = *m_spreads[index / 2];
    return index % 2 ? spread.GetRightPage() : spread.GetLeftPage();
}

void BookRoot::AddPairedPage(BookPage* page, int firstKind, int secondKind)
{
    // An even count means every spread is full, so the page opens a new spread on the left with
    // firstKind. Otherwise it completes the last spread on the right with secondKind.
    if (GetPairedPageCount() % 2 == 0) {
        page->SetPageKind(firstKind);
        FacingPages* spread = CreateSpread();
        spread->SetLeftPage(page);
        AppendSpread(spread);
        return;
    }
    page->SetPageKind(secondKind);
    m_spreads.back()->SetRightPage(page);
}

unsigned BookRoot::RemovePairedPages(unsigned count)
{
    unsigned removed = 0;
    for (; removed < count && !m_spreads.empty(); ++removed) {
        FacingPages& last = *m_spreads.back();
        // Each step takes away one page: the right page of the last spread or, when that is
        // missing, the whole half-full last spread.
        if (last.GetRightPage())
            DeleteSecondPage(last);
        else
            m_spreads.pop_back();
    }
    return removed;
}

void BookRoot::DeleteSecondPage(FacingPages& spread)
{
    const std::unique_ptr<BookPage> second(spread.SetRightPage(nullptr));
    BookPage* first = spread.GetLeftPage();
    if (!second || !first || !first->IsEditable() || !HasJoinedSpreads())
        return;
    // Runs backwards so that removing a box does not shift boxes still to be visited. Boxes of the
    // left page that IsOnFirstPage does not place on it are deleted.
    for (size_t i = first->GetElementCount(); i-- > 0;) {
        Element* box = first->GetElement(i);
        if (!spread.IsOnFirstPage(box->GetRect()) && first->RemoveElement(box))
            delete box;
    }
    const wxPoint offset = spread.GetPageOffset();
    for (size_t i = 0; i < second->GetElementCount();) {
        Element* box = second->GetElement(i);
        const wxRect moved(box->GetPosition() + offset, box->GetSize());
        // The index advances only when a box stays, since a removal shifts the next box into slot
        // i. Boxes that land on the left page after the page offset are carried over to it.
        if (!spread.IsOnFirstPage(moved) || !second->RemoveElement(box)) {
            ++i;
            continue;
        }
        box->SetPosition(moved.GetPosition());
        first->AddElement(box);
    }
}

unsigned BookRoot::GetPairedPageIndex(const BookPage* page) const
{
    if (!page)
        return 0;
    for (unsigned k = 0; k < m_spreads.size(); ++k) {
        // The index counts from 1, left page before right: the right page of spread 2 is 6, and 0
        // means null or not found.
        if (m_spreads[k]->GetLeftPage() == page)
            return 2 * k + 1;
        if (m_spreads[k]->GetRightPage() == page)
            return 2 * k + 2;
    }
    return 0;
}

BookPage* BookRoot::TakeSlot(unsigned spread, int slot)
{
    FacingPages& target = *m_spreads[spread];
    // The setters return the page they replace, so setting null takes the page out; spread must be
    // an existing index.
    return slot == 0 ? target.SetLeftPage(nullptr) : target.SetRightPage(nullptr);
}

void BookRoot::PutSlot(unsigned spread, int slot, BookPage* page)
{
    FacingPages& target = *m_spreads[spread];
    if (slot == 0)
        target.SetLeftPage(page);
    else
        target.SetRightPage(page);
}

bool BookRoot::MoveAlong(unsigned from, unsigned to, unsigned count, const std::function<BookPage*(unsigned)>& take,
                         const std::function<void(unsigned, BookPage*)>& put)
{
    if (to >= count || from == to || from >= count)
        return false;
    BookPage* moved = take(from);
    // Moving forward, each page in between shifts down by one and the moved page lands at to - 1.
    // Example: with from 1 and to 4, pages 2 and 3 go to 1 and 2, and the moved page goes to 3.
    if (from < to) {
        for (unsigned k = from + 1; k < to; ++k)
            put(k - 1, take(k));
        put(to - 1, moved);
    } else {
        // Moving backward, pages from to up to from - 1 shift up by one and the moved page lands
        // exactly at to.
        for (unsigned k = from; k-- > to;)
            put(k + 1, take(k));
        put(to, moved);
    }
    return true;
}
