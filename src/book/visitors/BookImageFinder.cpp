#include "book/visitors/BookImageFinder.h"

#include "book/elements/ImageElement.h"
#include "render/RotatedImageProxy.h"

#include <wx/arrstr.h>

void BookImageFinder::VisitImage(ImageElement& element)
{
    if (!element.IsEmpty() && element.IsValid())
        m_names.Add(element.GetImageHolder().GetProxy()->GetOriginalFileName());
}
