/*
 * Gathers picture file names into a caller-owned collection, either for one element through
 * AddFileOf or across a whole visit.
 */
#include "book/visitors/PictureFileFinder.h"

#include "book/elements/ImageElement.h"
#include "render/RotatedImageProxy.h"

void PictureFileFinder::AddFileOf(Element& element, StoredPictures::Files& files)
{
    PictureFileFinder finder(files);
    element.Accept(finder);
}

void PictureFileFinder::VisitImage(ImageElement& element)
{
    // An image without a proxy adds nothing.
    if (RotatedImageProxy* picture = element.GetImageHolder().GetProxy())
        m_files.insert(picture->GetFileName());
}
