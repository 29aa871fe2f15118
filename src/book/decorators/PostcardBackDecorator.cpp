/*
 * Draws the printed back of a postcard on the page it decorates: a vertical divider, a stamp box,
 * three address lines, and a postage hint inside the stamp box when the layout's card is narrow
 * enough. All measures come from a unit of one centimetre in device pixels, taken from the page's
 * scale and the layout's dpi. The hint's text block is built on the first drawing and kept for the
 * decorator's life. RenderContent reads the decorated page, which the constructor sets.
 */
#include "book/decorators/PostcardBackDecorator.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "catalogue/PageLayout.h"
#include "foundation/Numbers.h"
#include "render/FontRegistry.h"
#include "render/RenderContext.h"
#include "render/TextBlock.h"

#include <wx/pen.h>

wxIMPLEMENT_ABSTRACT_CLASS(PostcardBackDecorator, SimpleDecorator);

// The base takes the page's root, and the page becomes the wrapped area.
PostcardBackDecorator::PostcardBackDecorator(BookPage& page) : SimpleDecorator(page.GetRoot())
{
    SetDecorated(&page);
}

PostcardBackDecorator::~PostcardBackDecorator() = default;

TextBlock& PostcardBackDecorator::GetPostageHint()
{
    if (!m_postageHint) {
        // A face the tenant lacks falls back to the default face.
        bool available = false;
        m_postageHint = std::make_unique<TextBlock>(
            MakeUnsharedFont(7, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "EurostileT",
                             &available));
        m_postageHint->SetText("Bitte mit 1,45 Euro freimachen");
        m_postageHint->SetLineHeight(120);
        m_postageHint->SetHorizontalAlignment(TextBlock::kCentre);
        m_postageHint->SetVerticalAlignment(TextBlock::kMiddle);
    }
    return *m_postageHint;
}

bool PostcardBackDecorator::RenderContent(RenderContext& context, const wxRect& rect, int mode)
{
    // u is one centimetre in device pixels. The stamp box is filled with the
    // fill colour the page's background phase left set.
    const wxRect page = GetDecorated()->GetBounds();
    const PageLayout& layout = GetRoot().GetPageLayout();
    // Dots per inch over 2.54 gives dots per centimetre, times the view scale; for example scale 1
    // at 300 dpi gives u = 118.
    const int u = static_cast<int>(MulDivRound(GetDecorated()->GetScale(), layout.GetDpi(), 2.54));
    const int middle = page.x + page.width / 2;
    const int right = page.x + page.width - u;
    context.SetPen(*wxBLACK, 1, wxJOIN_BEVEL, wxCAP_BUTT);
    // The divider starts 1u below the top and stops 1.6u above the bottom; with u = 118, 16 * u /
    // 10 is 188 after integer division.
    context.DrawLine(wxPoint(middle, page.y + u), wxPoint(middle, page.y + page.height - 16 * u / 10));
    // The stamp box is 1.5u wide and 2u high, and its right edge is 1u inside the page's right
    // edge.
    const wxRect stamp(right - 15 * u / 10, page.y + u, 15 * u / 10, 2 * u);
    context.DrawRectangle(stamp);
    // Three address lines sit 6, 7 and 8 units below the top and run from 1u right of the divider
    // to the stamp box's right edge.
    for (int line = 6; line <= 8; ++line)
        context.DrawLine(wxPoint(middle + u, page.y + line * u), wxPoint(right, page.y + line * u));
    // The test uses the layout's page width in layout units, so the zoom does not change whether
    // the hint appears.
    if (layout.GetPageSize().x <= kWidestCardWithHint)
        GetPostageHint().Draw(context, stamp);
    return true;
}
