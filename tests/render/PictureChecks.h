// Pictures and checks for the tests that draw pictures: a two-coloured test
// picture, a picture holder showing it, and the box of the pixels that were
// drawn on a white ground.
#pragma once

#include "AGGTestSupport.h"
#include "TestImageProxy.h"

#include "render/BuiltinObjects.h"
#include "render/ImageHolder.h"
#include "render/RotatedImageProxy.h"

#include <wx/image.h>

#include <algorithm>

// Left half red, right half blue.
inline wxImage TwoColourPicture(const wxSize& size)
{
    wxImage picture(size.x, size.y, false);
    picture.SetRGB(wxRect(0, 0, size.x / 2, size.y), 255, 0, 0);
    picture.SetRGB(wxRect(size.x / 2, 0, size.x - size.x / 2, size.y), 0, 0, 255);
    return picture;
}

// A picture holder over the 400 × 200 two-coloured picture, with the
// built-in shapes and gradients registered.
class TwoColourHolderFixture : public ImageCacheFixture
{
protected:
    void SetUp() override
    {
        RegisterBuiltinObjects();
        m_holder.SetProxy(new RotatedImageProxy(new TestImageProxy(TwoColourPicture(wxSize(400, 200)))));
    }

    ImageHolder m_holder;
};

// The smallest rectangle holding every pixel that is not white; empty when
// there is none.
inline wxRect InkBounds(const wxImage& picture)
{
    int x1 = picture.GetWidth(), y1 = picture.GetHeight(), x2 = -1, y2 = -1;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            if (PixelAt(picture, x, y) == *wxWHITE)
                continue;
            x1 = std::min(x1, x);
            y1 = std::min(y1, y);
            x2 = std::max(x2, x);
            y2 = std::max(y2, y);
        }
    }
    return x2 < 0 ? wxRect() : wxRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}
