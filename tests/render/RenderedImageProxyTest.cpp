/*
 * Tests that RenderedImageProxy draws a Renderable into a white picture of the asked size, draws
 * each size once and draws again after a release. BoxRenderable records the mode, bounds and scale
 * of each Render call, so the tests can see what the proxy set before drawing and what it restored
 * afterwards. Each proxy is made with the name "layout-a", size 80 × 40 and mode 2, and is dropped
 * with DecRef.
 */
#include "render/RenderedImageProxy.h"

#include "render/RenderContext.h"
#include "render/Renderable.h"

#include "AGGTestSupport.h"
#include "TestImageProxy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const wxColour kRed(255, 0, 0);
const wxColour kBlack(0, 0, 0);

// Draws a black box inset by a quarter of its bounds; remembers each drawing.
class BoxRenderable : public Renderable
{
public:
    void Render(RenderContext& ctx, int mode) override
    {
        m_modes.push_back(mode);
        m_drawnIn.push_back(m_bounds);
        m_scales.push_back(m_scale);
        ctx.SetPen(wxColour(), 1, 120, 132);
        ctx.SetFillColour(kBlack);
        const wxRect& b = m_bounds;
        ctx.DrawRectangle(wxRect(b.x + b.width / 4, b.y + b.height / 4, b.width / 2, b.height / 2));
        // A layout may scale itself while it draws.
        m_scale = 2.0;
    }

    std::vector<int> m_modes;
    std::vector<wxRect> m_drawnIn;
    std::vector<double> m_scales;
};

class RenderedImageProxyTest : public ImageCacheFixture
{
protected:
    // Callers own the returned proxy and release it with DecRef.
    RenderedImageProxy* MakeProxy(Renderable* renderable)
    {
        return new RenderedImageProxy("layout-a", renderable, wxSize(80, 40), 2);
    }
};

}

TEST_F(RenderedImageProxyTest, DrawsTheRenderableIntoThePicture)
{
    BoxRenderable box;
    RenderedImageProxy* proxy = MakeProxy(&box);
    EXPECT_TRUE(proxy->IsOk());
    EXPECT_EQ(proxy->GetFileName(), "layout-a");
    EXPECT_EQ(proxy->GetSize(), wxSize(80, 40));
    EXPECT_EQ(proxy->GetOrientation(), 1);

    const wxImage* picture = proxy->GetImage(wxSize(40, 20));
    ASSERT_EQ(picture->GetSize(), wxSize(40, 20));
    EXPECT_EQ(PixelAt(*picture, 0, 0), *wxWHITE);
    // The box for 40 × 20 is inset by 10 and 5 and is 20 × 10, so it covers x 10–29 and y 5–14;
    // (30, 15) lies just outside.
    EXPECT_EQ(PixelAt(*picture, 10, 5), kBlack);
    EXPECT_EQ(PixelAt(*picture, 29, 14), kBlack);
    EXPECT_EQ(PixelAt(*picture, 30, 15), *wxWHITE);
    EXPECT_EQ(box.m_modes, std::vector<int>({2}));
    EXPECT_EQ(box.m_drawnIn, std::vector<wxRect>({wxRect(0, 0, 40, 20)}));
    // The proxy set scale 1 before drawing, and afterwards undid the 2.0 that Render left behind.
    EXPECT_EQ(box.m_scales, std::vector<double>({1.0}));
    // The bounds stay where the drawing left them, at scale 1 again.
    EXPECT_EQ(box.GetBounds(), wxRect(0, 0, 40, 20));
    EXPECT_DOUBLE_EQ(box.GetScale(), 1.0);
    proxy->DecRef();
}

TEST_F(RenderedImageProxyTest, DrawsOncePerSize)
{
    BoxRenderable box;
    RenderedImageProxy* proxy = MakeProxy(&box);
    proxy->GetImage(wxSize(40, 20));
    proxy->GetImage(wxSize(40, 20));
    // The second request for 40 × 20 is answered without another Render call.
    EXPECT_EQ(box.m_modes.size(), 1u);
    EXPECT_EQ(proxy->GetImage(wxSize(60, 30))->GetSize(), wxSize(60, 30));
    EXPECT_EQ(box.m_drawnIn.back(), wxRect(0, 0, 60, 30));
    EXPECT_EQ(box.m_modes.size(), 2u);

    // After a release the same size is drawn again, on a clean background.
    proxy->Release(ImageProxy::kReleaseAll);
    const wxImage* again = proxy->GetImage(wxSize(60, 30));
    EXPECT_EQ(box.m_modes.size(), 3u);
    // At 60 × 30 the box starts at (15, 7), so (2, 2) shows only the background.
    EXPECT_EQ(PixelAt(*again, 2, 2), *wxWHITE);
    proxy->DecRef();
}

TEST_F(RenderedImageProxyTest, BackgroundColourIgnoresInvalidColours)
{
    BoxRenderable box;
    RenderedImageProxy* proxy = MakeProxy(&box);
    proxy->SetBackgroundColour(wxColour());
    // An invalid colour leaves the white default in place.
    EXPECT_EQ(PixelAt(*proxy->GetImage(wxSize(40, 20)), 0, 0), *wxWHITE);
    proxy->SetBackgroundColour(kRed);
    // The invalid colour after red is ignored, so red holds; the release makes the next request
    // draw again with it.
    proxy->SetBackgroundColour(wxColour());
    proxy->Release(ImageProxy::kReleaseAll);
    EXPECT_EQ(PixelAt(*proxy->GetImage(wxSize(40, 20)), 0, 0), kRed);
    proxy->DecRef();
}

TEST_F(RenderedImageProxyTest, WithoutRenderableItIsNotOkAndShowsTheBackground)
{
    RenderedImageProxy* proxy = MakeProxy(nullptr);
    // Without a renderable the proxy reports not ok but still hands out a picture holding only the
    // background.
    EXPECT_FALSE(proxy->IsOk());
    const wxImage* picture = proxy->GetImage(wxSize(10, 10));
    EXPECT_EQ(CountPixelsNot(*picture, *wxWHITE), 0);
    // A zero width is raised to one pixel, so a picture is still made.
    EXPECT_EQ(proxy->GetImage(wxSize(0, 5))->GetSize(), wxSize(1, 5));
    proxy->DecRef();
}
