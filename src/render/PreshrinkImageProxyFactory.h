// The caching factory of the program: it makes preshrinking file proxies, all
// with the same preshrink size.
#pragma once

#include "render/CachingImageProxyFactory.h"

class PreshrinkImageProxyFactory : public CachingImageProxyFactory
{
public:
    explicit PreshrinkImageProxyFactory(const wxSize& preshrinkSize);

    ImageProxy* CreateProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type) override;

private:
    wxSize m_preshrinkSize;
};
