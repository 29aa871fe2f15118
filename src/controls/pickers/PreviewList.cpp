/*
 * Gives back each preview's proxy reference, then empties the vector.
 */
#include "controls/pickers/PreviewList.h"

#include "render/RenderedImageProxy.h"

void PreviewList::Clear()
{
    for (const Preview& preview : m_previews)
        preview.proxy->DecRef();
    m_previews.clear();
}
