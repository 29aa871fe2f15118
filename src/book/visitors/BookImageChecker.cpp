/*
 * Sorts each box's picture into the missing or the changed list. Backgrounds come here too,
 * through the fitter's VisitBackground. Boxes without a picture are skipped.
 */
#include "book/visitors/BookImageChecker.h"

#include "book/elements/ImageElement.h"
#include "render/RotatedImageProxy.h"

#include <wx/arrstr.h>

void BookImageChecker::VisitImage(ImageElement& element)
{
    RotatedImageProxy* picture = element.GetImageHolder().GetProxy();
    if (!picture)
        return;
    // A picture that does not load is listed only as missing. It is never also checked for changes
    // or refitted.
    if (!element.IsValid()) {
        if (m_missing)
            m_missing->Add(picture->GetFileName());
        return;
    }
    if (m_changed && picture->HasFileChanged()) {
        Fit(element);
        m_changed->Add(picture->GetFileName());
    }
}
