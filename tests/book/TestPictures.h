// Pictures for the document-model tests: a rotated proxy over a picture in
// memory, one whose picture cannot be produced, and a deleter for holding
// a proxy reference in a smart pointer.
#pragma once

#include "render/RotatedImageProxy.h"
#include "render/TestImageProxy.h"

#include <memory>

// A picture proxy whose file cannot be read.
class UnreadableProxy : public TestImageProxy
{
public:
    UnreadableProxy() : TestImageProxy(wxSize(8, 8)) {}
    bool IsOk() override { return false; }
};

// A new picture of one colour, or an unreadable one; the caller holds one reference.
inline RotatedImageProxy* Picture(const wxSize& size, bool readable = true,
                                  const wxColour& colour = wxColour(0, 0, 255))
{
    if (!readable)
        return new RotatedImageProxy(new UnreadableProxy);
    wxImage picture(size.x, size.y);
    picture.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
    return new RotatedImageProxy(new TestImageProxy(picture));
}

struct ProxyRelease {
    void operator()(ImageProxy* proxy) const { proxy->DecRef(); }
};
using HeldPicture = std::unique_ptr<RotatedImageProxy, ProxyRelease>;
