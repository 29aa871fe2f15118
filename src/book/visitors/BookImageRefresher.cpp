#include "book/visitors/BookImageRefresher.h"

#include "book/elements/ImageElement.h"
#include "render/RotatedImageProxy.h"

void BookImageRefresher::VisitImage(ImageElement& element)
{
    if (RotatedImageProxy* picture = element.GetImageHolder().GetProxy())
        picture->CheckFile();
}
