/*
 * Has each picture recheck its file. With a cache given, a picture backed by a file checks through
 * that cache. Otherwise, or without a file proxy, the picture checks by itself.
 */
#include "book/visitors/BookImageRefresher.h"

#include "book/elements/ImageElement.h"
#include "render/FileImageProxy.h"
#include "render/RotatedImageProxy.h"

void BookImageRefresher::VisitImage(ImageElement& element)
{
    RotatedImageProxy* picture = element.GetImageHolder().GetProxy();
    if (!picture)
        return;
    FileImageProxy* file = m_files ? picture->GetFileProxy() : nullptr;
    if (file)
        file->CheckFileAsking(*m_files);
    else
        picture->CheckFile();
}
