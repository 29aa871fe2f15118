/*
 * Turns the measures of a spread into the crops that its back page, spine and front page take from
 * one shared picture. The spread constructor reads the page or cover size, the margin, the spine
 * and the inner margin. At maps a position along the split axis into picture pixels. Left, Spine
 * and Right each call it, and WholeWidth runs Left backwards.
 */
#include "dialogs/SpreadBackgroundSplit.h"

#include "book/BookRoot.h"
#include "book/spreads/FacingCoverPages.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "foundation/Numbers.h"

#include <algorithm>

namespace {
int Length(const wxSize& size, bool stacked)
{
    return stacked ? size.y : size.x;
}
}

// Only the cover spread sets m_spine; other spreads keep 0, so their T is (a + m) + (b + m).
SpreadBackgroundSplit::SpreadBackgroundSplit(const FacingPages& spread)
{
    const BookRoot& root = spread.GetRoot();
    m_stacked = root.HasTopBottomSpreads();
    if (const auto* cover = dynamic_cast<const FacingCoverPages*>(&spread)) {
        m_a = m_b = Length(root.GetCover().GetPageSize(), m_stacked);
        m_margin = static_cast<int>(root.GetCover().GetMargin());
        m_spine = cover->GetSpineSize();
        m_counted = root.HasFullCoverMargins() ? m_margin : 0;
        return;
    }
    m_a = m_b = Length(root.GetPageLayout().GetPageSize(), m_stacked);
    m_margin = static_cast<int>(root.GetPageLayout().GetMargin());
    m_counted = root.HasFullPageMargins() ? m_margin : 0;
}

SpreadBackgroundSplit::SpreadBackgroundSplit(int a, int b, int margin, int spine, int counted, bool stacked)
    : m_a(a), m_b(b), m_margin(margin), m_spine(spine), m_counted(counted), m_stacked(stacked)
{
}

int SpreadBackgroundSplit::Total() const
{
    // A product without any size still divides by something.
    return std::max((m_a + m_margin) + m_spine + (m_b + m_margin), 1);
}

// Stacked parts move only along y and keep crop.width, so the width argument is not used there.
SpreadBackgroundSplit::Part SpreadBackgroundSplit::At(const wxRect& crop, int offset, int width) const
{
    Part part;
    part.offset = crop.GetTopLeft();
    if (m_stacked) {
        part.offset.y += static_cast<int>(MulDivRound(offset, crop.height, Total()));
        part.width = crop.width;
    } else {
        part.offset.x += static_cast<int>(MulDivRound(offset, crop.width, Total()));
        part.width = static_cast<int>(MulDivRound(width, crop.width, Total()));
    }
    return part;
}

SpreadBackgroundSplit::Part SpreadBackgroundSplit::Left(const wxRect& crop) const
{
    // With a = b = 100, m = 10, s = 20 and f = 10, T is 240; for a crop 480 wide Left gets width
    // 120 of 240, which is 240 pixels.
    return At(crop, 0, m_a + m_margin + m_counted);
}

SpreadBackgroundSplit::Part SpreadBackgroundSplit::Spine(const wxRect& crop) const
{
    return At(crop, m_a + m_margin, m_spine);
}

SpreadBackgroundSplit::Part SpreadBackgroundSplit::Right(const wxRect& crop) const
{
    // Right begins f before the spine ends and Spine begins where Left's unextended edge lies, so
    // each page crop reaches f into the spine; in the example Right starts at 120 of 240 (pixel
    // 240) and is 260 wide.
    return At(crop, m_a + m_margin + m_spine - m_counted, m_b + m_margin + m_counted);
}

int SpreadBackgroundSplit::WholeWidth(int leftWidth) const
{
    const int left = m_a + m_margin + m_counted;
    // Stacked parts already have the whole width, and a zero left share would be a division by
    // zero; in both cases the width comes back unchanged. In the example WholeWidth(240) gives 240
    // × 240 / 120 = 480.
    if (m_stacked || left == 0)
        return leftWidth;
    return static_cast<int>(MulDivRound(leftWidth, Total(), left));
}
