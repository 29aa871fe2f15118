#include "book/visitors/BookImageRefresher.h"

#include "book/elements/ImageElement.h"
#include "render/FileImageProxy.h"
#include "render/RotatedImageProxy.h"

void BookImageRefresher::VisitImage(ImageElement& element)
{
    RotatedImageProxy* picture = element.GetImageHolder().GetProxy();
    if (!picture)
        return;
    auto* file = m_files ? dynamic_cast<FileImageProxy*>(picture->GetInner()) : nullptr;
    if (file)
        file->CheckFileAsking(*m_files);
    else
        picture->CheckFile();
}
