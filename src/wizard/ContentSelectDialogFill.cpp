// The automatic fill, run when the page is left forwards: the pages are
// added, the cover gets pictures and the title, and every inner page a
// content layout chosen for the orientations of the pictures it gets, with
// a background of the chosen design template.
#include "wizard/ContentSelectDialog.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/ContentLayout.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBackgroundList.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplatePackage.h"
#include "controls/CustomTextCtrl.h"
#include "controls/pickers/ImageListBox.h"
#include "foundation/Numbers.h"
#include "render/FontRegistry.h"
#include "render/ImageProxy.h"
#include "render/RectHelpers.h"
#include "render/RotatedImageProxy.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/PictureDistribution.h"
#include "wizard/PreloadThread.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <numeric>

namespace {

constexpr double kRandomRange = 2147483647.0;
// The title grows no further than this, however large its box.
constexpr int kLargestTitleSize = 2000;

// A random index from 0 to count − 1 (count ≥ 1).
size_t RandomIndex(size_t count)
{
    return static_cast<size_t>(MulDivRound(static_cast<double>(count - 1), RandomNumber(), kRandomRange));
}

template <class Box>
Box* TakeFirst(std::deque<Box*>& boxes)
{
    if (boxes.empty())
        return nullptr;
    Box* box = boxes.front();
    boxes.pop_front();
    return box;
}

template <class Box>
void DeleteLeftOver(ElementContainer& page, std::deque<Box*>& boxes)
{
    for (Box* box : boxes)
        if (page.RemoveElement(box))
            delete box;
    boxes.clear();
}

TextElement* FirstText(ElementContainer& page)
{
    for (size_t i = 0; i < page.GetElementCount(); ++i)
        if (auto* text = dynamic_cast<TextElement*>(page.GetElement(i)))
            return text;
    return nullptr;
}

// The frame's rectangle on the spread: scaled, then moved by offset.
wxRect PlaceFrame(const Frame& frame, const wxPoint& offset, double sx, double sy)
{
    wxRect rect(frame.position, frame.size);
    if (sx != 1.0 || sy != 1.0) {
        rect.x = static_cast<int>(std::lround(rect.x * sx));
        rect.width = static_cast<int>(std::lround(rect.width * sx));
        rect.y = static_cast<int>(std::lround(rect.y * sy));
        rect.height = static_cast<int>(std::lround(rect.height * sy));
    }
    rect.Offset(offset);
    return rect;
}

void PutOnFrame(Element& element, const wxRect& rect, int angle)
{
    element.SetAngle(angle);
    element.SetPosition(rect.GetPosition());
    element.SetSize(rect.GetSize());
}

enum class FrameShape { Text, Landscape, Portrait };

// The pictures a frame set takes from the cursor on: one per picture frame,
// while they last.
int PicturesTaken(const FrameSet* frames, int cursor, int total)
{
    if (!frames)
        return 0;
    const auto pictureFrames = std::count_if(frames->GetFrames().begin(), frames->GetFrames().end(),
                                             [](const auto& frame) { return frame->type == FrameType::Image; });
    return std::max(0, std::min(static_cast<int>(pictureFrames), total - cursor));
}

// The picture each frame shows (−1 for none) among those the frames take
// from the cursor on: each frame the first one of its own orientation, then
// the frames still without one the first left over, cropped to their shape.
std::vector<int> MatchPictures(const std::vector<FrameShape>& frames, int cursor, int taken,
                               const std::function<bool(int)>& isLandscape)
{
    std::vector<int> shown(frames.size(), -1);
    std::vector<bool> used(taken, false);
    for (const bool anyShape : {false, true}) {
        for (size_t f = 0; f < frames.size(); ++f) {
            if (frames[f] == FrameShape::Text || shown[f] >= 0)
                continue;
            for (int i = 0; i < taken; ++i) {
                if (used[i] || (!anyShape && isLandscape(cursor + i) != (frames[f] == FrameShape::Landscape)))
                    continue;
                used[i] = true;
                shown[f] = cursor + i;
                break;
            }
        }
    }
    return shown;
}

} // namespace

// The picture and text boxes of one page of a spread, in their z order.
struct ContentSelectDialog::PageBoxes {
    std::deque<ImageElement*> images;
    std::deque<TextElement*> texts;
};

// Sorts the boxes of the spread's first page by the page their centre lies
// on; a spread of one page has all of them on it.
void ContentSelectDialog::SortBoxes(ElementContainer& page, const wxPoint& secondPage, bool twoPages,
                                    PageBoxes& first, PageBoxes& second)
{
    for (size_t i = 0; i < page.GetElementCount(); ++i) {
        Element* element = page.GetElement(i);
        const wxRect rect = element->GetRect();
        const wxPoint centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
        PageBoxes& boxes = !twoPages || centre.x < secondPage.x || centre.y < secondPage.y ? first : second;
        if (auto* image = dynamic_cast<ImageElement*>(element))
            boxes.images.push_back(image);
        else if (auto* text = dynamic_cast<TextElement*>(element))
            boxes.texts.push_back(text);
    }
}

void ContentSelectDialog::FillDocument(Book& book, unsigned pageCount)
{
    BookRoot& root = book.GetRoot();
    while (root.GetPageCount() < pageCount && book.AppendPages(1) == 1) {
    }
    const int pages = std::max(0, PicturePages(book, static_cast<int>(pageCount)));
    Fill fill = CollectFill(book);
    FillCover(book, fill);
    const std::vector<int> counts =
        PictureDistribution::Distribute(m_contentLayouts.GetMin(), m_contentLayouts.GetMax(),
                                        static_cast<int>(fill.pictures.size()), PictureDistribution::DrawWeights(pages));
    FillInnerPages(book, fill, counts);
    for (ImageProxy* background : fill.backgrounds)
        background->DecRef();
    root.SetAutoLayout(true);
}

// The list's pictures by index, and the backgrounds of the book's design
// template made for a layout compatible with the request's.
ContentSelectDialog::Fill ContentSelectDialog::CollectFill(Book& book) const
{
    Fill fill;
    const int count = static_cast<int>(m_pictures->GetItemCount());
    for (int i = 0; i < count; ++i) {
        ImageProxy* shown = m_pictures->GetImage(i);
        auto* rotated = dynamic_cast<RotatedImageProxy*>(shown);
        ImageProxy* file = rotated && rotated->GetInner() ? rotated->GetInner() : shown;
        fill.pictures.push_back({file, IsShownLandscape(file->GetSize(), file->GetOrientation())});
    }
    ApplicationShell* shell = ApplicationShell::Get();
    TemplateManager* templates = shell ? shell->GetTemplateManager() : nullptr;
    const BookFactory* factory = shell ? shell->GetBookFactory() : nullptr;
    TemplatePackage* package = templates ? templates->FindPackage(book.GetRoot().GetPackage()) : nullptr;
    if (!package || !factory)
        return fill;
    const std::unique_ptr<StringSet> layouts = factory->GetCompatibleLayouts(m_request.GetPageLayout());
    const std::unique_ptr<TemplateBackgroundList> backgrounds = package->MatchingBackgrounds(*layouts);
    for (TemplateBackground* background : *backgrounds) {
        const wxString path = templates->ObjectFilePath(*background);
        ImageProxy* proxy = path.empty() ? nullptr : shell->GetImageProxy(path, PreloadThread::kThumbnailSize);
        if (proxy)
            fill.backgrounds.push_back(proxy);
    }
    return fill;
}

// Pictures that suit the cover's orientation on the back and front cover,
// the title on the spine, and the title layout on the front cover.
void ContentSelectDialog::FillCover(Book& book, const Fill& fill)
{
    BookRoot& root = book.GetRoot();
    const unsigned coverPages = root.GetCoverPageCount();
    FacingPages* cover = root.GetCoverSpread();
    if (coverPages == 0 || !cover)
        return;
    const bool inBlock = root.HasCoverPagesInBlock();
    const wxSize reference = inBlock ? root.GetPageLayout().GetPageSize() : root.GetCover().GetPageSize();
    const bool landscape = reference.x > reference.y;
    const int n = static_cast<int>(fill.pictures.size());
    const auto matching = [&](int index) { return fill.pictures[index].landscape == landscape; };
    const auto firstUpFrom = [&](int from) -> ImageProxy* {
        for (int i = from; i < n; ++i)
            if (matching(i))
                return fill.pictures[i].file;
        return nullptr;
    };
    if (coverPages >= 2) {
        ImageProxy* back = nullptr;
        for (int i = 2 * n / 3; i >= 1 && !back; --i)
            if (matching(i))
                back = fill.pictures[i].file;
        if (BookPage* page = cover->GetLeftPage())
            SetPagePicture(*page, back);
        if (BookPage* page = cover->GetRightPage())
            SetPagePicture(*page, firstUpFrom(n / 3));
    } else if (BookPage* page = cover->GetLeftPage()) {
        SetPagePicture(*page, firstUpFrom(n / 3));
    }
    const wxString title = m_title->GetValue();
    if (Spine* spine = root.GetSpine())
        if (TextElement* text = FirstText(*spine))
            SetTitleText(*text, title);
    const ContentLayout* titleLayout = m_contentLayouts.GetTitleLayout();
    const FrameSet* frames = titleLayout ? titleLayout->FindFrameSet(inBlock ? PageRange::First : PageRange::Front)
                                         : nullptr;
    if (!frames)
        return;
    const wxSize layoutPage = root.GetPageLayout().GetPageSize();
    const wxSize coverPage = root.GetCover().GetPageSize();
    const double sx = inBlock || layoutPage.x <= 0 ? 1.0 : double(coverPage.x) / layoutPage.x;
    const double sy = inBlock || layoutPage.y <= 0 ? 1.0 : double(coverPage.y) / layoutPage.y;
    const bool onRight = coverPages >= 2;
    ApplyFrameSets(fill, *cover, 0, onRight ? nullptr : frames, onRight ? frames : nullptr, sx, sy);
    if (ElementContainer* first = cover->GetFirstPage())
        if (TextElement* text = FirstText(*first))
            SetTitleText(*text, title);
}

// The inner spreads from the first, page by page, until every page that
// takes pictures has its count. A page takes the pictures up to where the
// counts so far reach: one that took fewer or more than its count leaves
// the difference to the pages after it.
void ContentSelectDialog::FillInnerPages(Book& book, const Fill& fill, const std::vector<int>& counts)
{
    BookRoot& root = book.GetRoot();
    const size_t pages = counts.size();
    std::vector<int> ends(pages);
    std::partial_sum(counts.begin(), counts.end(), ends.begin());
    const auto planOf = [&](size_t page, int from) {
        return PagePlan{from, ends[std::min(page, pages - 1)], static_cast<int>(pages - std::min(page + 1, pages))};
    };
    size_t j = 0;
    int cursor = 0;
    for (unsigned s = 0; s < root.GetSpreadCount() && j < pages; ++s) {
        FacingPages& spread = *root.GetSpread(s);
        BookPage* left = spread.GetLeftPage();
        BookPage* right = spread.GetRightPage();
        if (left)
            SetTemplateBackground(fill, *left, false);
        if (right)
            SetTemplateBackground(fill, *right, true);
        if (left && right) {
            cursor = LayoutSpread(fill, spread, planOf(j, cursor), planOf(j + 1, 0));
            j += 2;
        } else if (left) {
            cursor = ApplyFrameSets(fill, spread, cursor, ChooseFrameSet(fill, planOf(j, cursor), PageRange::Left),
                                    nullptr, 1.0, 1.0);
            ++j;
        } else if (right) {
            cursor = ApplyFrameSets(fill, spread, cursor, nullptr,
                                    ChooseFrameSet(fill, planOf(j, cursor), PageRange::Right), 1.0, 1.0);
            ++j;
        }
    }
}

// A layout for the page range and the pictures the plan gives the page.
// First one whose frames match the pictures' orientations, with one picture
// fewer each time none exists, down to min, as long as the pages after it
// have frames for the pictures left; failing that the nearest one, whose
// frames take some pictures of the other orientation, cropped. A page
// takes at least min pictures while any are left (frames beyond the last
// picture stay empty).
const ContentLayout* ContentSelectDialog::ChooseContentLayout(const Fill& fill, const PagePlan& plan,
                                                              int range) const
{
    const int total = static_cast<int>(fill.pictures.size());
    const int min = m_contentLayouts.GetMin();
    const int n = plan.end - plan.from;
    if (n <= 0 || plan.from >= total)
        return nullptr;
    const int most = std::max(std::min(n, total - plan.from), min);
    const int fewest = std::max(min, total - plan.from - plan.pagesAfter * m_contentLayouts.GetMax());
    for (int k = most; k >= fewest; --k)
        if (const ContentLayout* layout = PickContentLayout(fill, k, plan.from, range, true))
            return layout;
    for (int k = most; k >= min; --k)
        if (const ContentLayout* layout = PickContentLayout(fill, k, plan.from, range, false))
            return layout;
    return nullptr;
}

// A layout of k picture frames for the pictures from `from` on, drawn at
// random among those that suit them best; only one whose frames match
// their orientations when exactly is set.
const ContentLayout* ContentSelectDialog::PickContentLayout(const Fill& fill, int k, int from, int range,
                                                            bool exactly) const
{
    const int total = static_cast<int>(fill.pictures.size());
    int landscape = 0;
    int portrait = 0;
    for (int i = from; i < from + k && i < total; ++i)
        ++(fill.pictures[i].landscape ? landscape : portrait);
    int crossing = 0;
    const ContentLayoutTable::Layouts layouts = m_contentLayouts.FindNearest(k, landscape, portrait, range, &crossing);
    if (layouts.empty() || (exactly && crossing > 0))
        return nullptr;
    return layouts[RandomIndex(layouts.size())];
}

const FrameSet* ContentSelectDialog::ChooseFrameSet(const Fill& fill, const PagePlan& plan, int range) const
{
    const ContentLayout* layout = ChooseContentLayout(fill, plan, range);
    return layout ? layout->FindFrameSet(range) : nullptr;
}

// Both pages' layouts are chosen before either is applied; the right page's
// pictures begin after those the left page's layout takes.
int ContentSelectDialog::LayoutSpread(const Fill& fill, FacingPages& spread, const PagePlan& left,
                                      PagePlan right)
{
    const FrameSet* leftFrames = ChooseFrameSet(fill, left, PageRange::Left);
    right.from = left.from + PicturesTaken(leftFrames, left.from, static_cast<int>(fill.pictures.size()));
    const FrameSet* rightFrames = ChooseFrameSet(fill, right, PageRange::Right);
    return ApplyFrameSets(fill, spread, left.from, leftFrames, rightFrames, 1.0, 1.0);
}

// The boxes of a joined spread stand on its first page; those of the second
// page in the spread's coordinates from the second page's offset on.
int ContentSelectDialog::ApplyFrameSets(const Fill& fill, FacingPages& spread, int cursor, const FrameSet* left,
                                        const FrameSet* right, double sx, double sy)
{
    ElementContainer* page = spread.GetFirstPage();
    if (!page || !page->IsEditable())
        return cursor;
    const bool twoPages = spread.GetLeftPage() && spread.GetRightPage();
    const wxPoint offset = spread.GetSecondPageOffset();
    PageBoxes first;
    PageBoxes second;
    SortBoxes(*page, offset, twoPages, first, second);
    if (twoPages) {
        cursor = ApplyFrameSet(fill, *page, first, cursor, left, wxPoint(0, 0), sx, sy);
        return ApplyFrameSet(fill, *page, second, cursor, right, offset, sx, sy);
    }
    return ApplyFrameSet(fill, *page, first, cursor, spread.GetLeftPage() ? left : right, wxPoint(0, 0), sx, sy);
}

// Every frame takes the page's next box of its kind (or a new one); the
// picture frames then show the pictures from the cursor on, each one of its
// own orientation where the pictures allow. Boxes left over are deleted.
int ContentSelectDialog::ApplyFrameSet(const Fill& fill, ElementContainer& page, PageBoxes& boxes, int cursor,
                                       const FrameSet* frames, const wxPoint& offset, double sx, double sy)
{
    if (!frames)
        return cursor;
    std::vector<wxRect> rects;
    std::vector<FrameShape> shapes;
    for (const auto& frame : frames->GetFrames()) {
        rects.push_back(PlaceFrame(*frame, offset, sx, sy));
        const bool landscape = ContentLayoutTable::IsLandscapeFrame(rects.back().width, rects.back().height);
        shapes.push_back(frame->type != FrameType::Image ? FrameShape::Text
                         : landscape                     ? FrameShape::Landscape
                                                         : FrameShape::Portrait);
    }
    const int taken = PicturesTaken(frames, cursor, static_cast<int>(fill.pictures.size()));
    const std::vector<int> shown =
        MatchPictures(shapes, cursor, taken, [&fill](int index) { return fill.pictures[index].landscape; });
    BookRoot& root = page.GetRoot();
    for (size_t f = 0; f < shapes.size(); ++f) {
        const wxRect& rect = rects[f];
        const int angle = frames->GetFrames()[f]->angle;
        if (shapes[f] == FrameShape::Text) {
            TextElement* text = TakeFirst(boxes.texts);
            if (!text) {
                text = new TextElement(root, rect.x, rect.y, rect.width, rect.height);
                page.AddElement(text);
            }
            PutOnFrame(*text, rect, angle);
            continue;
        }
        ImageElement* image = TakeFirst(boxes.images);
        if (!image) {
            image = new ImageElement(root, rect.x, rect.y, rect.width, rect.height);
            page.AddElement(image);
        }
        PutOnFrame(*image, rect, angle);
        SetElementPicture(*image, shown[f] >= 0 ? &fill.pictures[shown[f]] : nullptr);
    }
    DeleteLeftOver(page, boxes.images);
    DeleteLeftOver(page, boxes.texts);
    return cursor + taken;
}

// The frame shows the largest part of the picture with its proportions,
// from the picture's top-left corner.
void ContentSelectDialog::SetElementPicture(ImageElement& element, const Picture* picture)
{
    ImageHolder& holder = element.GetImageHolder();
    if (!picture) {
        holder.SetProxy(nullptr);
        return;
    }
    picture->file->IncRef();
    auto* shown = new RotatedImageProxy(picture->file);
    holder.ReplaceProxy(shown);
    holder.SetCropSize(shown->GetSize());
}

// The picture covers the page's background, keeping its proportions, with
// its bottom edge on the page's: a wider picture loses its right part, a
// taller one its upper part.
void ContentSelectDialog::SetPagePicture(BookPage& page, ImageProxy* file)
{
    ImageElement& background = page.GetBackgroundElement();
    ImageHolder& holder = background.GetImageHolder();
    if (!file) {
        holder.SetProxy(nullptr);
        return;
    }
    file->IncRef();
    auto* shown = new RotatedImageProxy(file);
    holder.ReplaceProxy(shown);
    wxRect covering;
    const double f = CoverRect(wxRect(shown->GetSize()), wxRect(background.GetSize()), &covering, wxALIGN_BOTTOM);
    if (f <= 0)
        return;
    holder.SetCropSize(wxSize(static_cast<int>(std::lround(covering.width / f)),
                              static_cast<int>(std::lround(covering.height / f))));
    holder.SetCropOffset(wxPoint(static_cast<int>(std::lround(-covering.x / f)),
                                 static_cast<int>(std::lround(-covering.y / f))));
}

// Left pages take the even entries, right pages the odd entry after them,
// so that a template's left and right backgrounds stay in pairs.
void ContentSelectDialog::SetTemplateBackground(const Fill& fill, BookPage& page, bool right)
{
    const std::vector<ImageProxy*>& backgrounds = fill.backgrounds;
    if (backgrounds.empty()) {
        SetPagePicture(page, nullptr);
        return;
    }
    size_t index = 0;
    if (backgrounds.size() > 1)
        index = 2 * RandomIndex(backgrounds.size() / 2) + (right ? 1 : 0);
    SetPagePicture(page, backgrounds[index]);
}

// The title in the largest point size of its font that still fits the box,
// down to 1 when nothing fits; an empty title keeps the size.
void ContentSelectDialog::SetTitleText(TextElement& element, const wxString& title)
{
    element.GetTextBlock().SetText(title);
    if (title.empty())
        return;
    const wxFont font = element.GetFont();
    const auto fontOf = [&font](int size) {
        return MakeFont(size, font.GetFamily(), font.GetStyle(), font.GetWeight(), font.GetUnderlined(),
                        font.GetFaceName());
    };
    const auto fits = [&](int size) { return element.FitsText(title, fontOf(size), element.GetBorderWidth()); };
    int size = std::max(1, font.GetPointSize());
    if (fits(size)) {
        while (size < kLargestTitleSize && fits(size + 1))
            ++size;
    } else {
        while (size > 1 && !fits(size))
            --size;
    }
    element.SetFont(fontOf(size));
}
