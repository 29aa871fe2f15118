// How one crop of a picture that runs across a whole spread falls on the
// spread's parts: the left (back cover) page, the spine and the right (front
// cover) page each show their share of it. Side by side the parts divide
// the width in proportion to their outer widths; stacked spreads ("vertical"
// and "duplex") divide the height by the page heights, and every part keeps
// the whole width. The left page's share also gives the whole crop back.
//
// All lengths are dots: a and b the two page widths (heights when stacked),
// m the margin, s the spine, f the margin counted on the inner side (m with
// margins on all four sides, else 0); T = (a + m) + s + (b + m).
#pragma once

#include <wx/gdicmn.h>

class FacingPages;

class SpreadBackgroundSplit
{
public:
    // A crop of one part: its offset in picture pixels and its width.
    struct Part
    {
        wxPoint offset;
        int width = 0;
    };

    // The measures of the spread's product: the cover's for the cover
    // spread, the layout's pages for the others.
    explicit SpreadBackgroundSplit(const FacingPages& spread);
    SpreadBackgroundSplit(int a, int b, int margin, int spine, int counted, bool stacked);

    Part Left(const wxRect& crop) const;
    Part Spine(const wxRect& crop) const;
    Part Right(const wxRect& crop) const;
    // The width of the whole crop whose left part is leftWidth wide: the
    // inverse of Left, so that reading a split back and splitting it again
    // gives the same parts.
    int WholeWidth(int leftWidth) const;
    bool IsStacked() const { return m_stacked; }

private:
    // The part at offset along the split axis (share of T) with its width.
    Part At(const wxRect& crop, int offset, int width) const;
    int Total() const;

    int m_a = 0;
    int m_b = 0;
    int m_margin = 0;
    int m_spine = 0;
    int m_counted = 0;
    bool m_stacked = false;
};
