/*
 * Gives each new proxy the preshrink size that was passed to the factory's constructor.
 */
#include "render/PreshrinkImageProxyFactory.h"

#include "render/PreshrinkImageProxy.h"

PreshrinkImageProxyFactory::PreshrinkImageProxyFactory(const wxSize& preshrinkSize) : m_preshrinkSize(preshrinkSize)
{
}

ImageProxy* PreshrinkImageProxyFactory::CreateProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type)
{
    return new PreshrinkImageProxy(fileName, originalFileName, m_preshrinkSize, type);
}
