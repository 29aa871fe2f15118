/*
 * Fits one box's crop at a time, and only when the crop no longer lies inside the picture. Boxes
 * without a loaded picture are skipped.
 */
#include "book/visitors/BookImageFitter.h"

#include "book/elements/ImageElement.h"
#include "render/RectHelpers.h"
#include "render/RotatedImageProxy.h"

#include <cmath>

void BookImageFitter::Fit(ImageElement& element)
{
    ImageHolder& holder = element.GetImageHolder();
    RotatedImageProxy* picture = holder.GetProxy();
    if (!picture || !picture->IsOk())
        return;
    // A book file can make a box without area; it has no aspect ratio to fit.
    const wxSize box = element.GetSize();
    if (box.x <= 0 || box.y <= 0)
        return;
    const wxSize size = picture->GetSize();
    const wxPoint offset = holder.GetCropOffset();
    const long long cropWidth = holder.GetCropSize().x;
    // The crop height follows from the crop width and the box's ratio. For a box 300×200 and a
    // crop 900 wide, it is 600. The long long math keeps the sums below from overflowing int.
    const long long cropHeight = std::llround(static_cast<double>(cropWidth) * box.y / box.x);
    // For a picture 1000×800 with the crop offset at (50, 100): 50 + 900 ≤ 1000 and 100 + 600 ≤
    // 800, so the crop stays.
    if (size.x >= offset.x + cropWidth && size.y >= offset.y + cropHeight)
        return;
    wxRect fitted;
    FitRect(wxRect(box), wxRect(size), &fitted, 0);
    holder.SetCropOffset(fitted.GetTopLeft());
    // Only the width is stored. The check above likewise derives the height from the width and the
    // box's ratio.
    holder.SetCropSize(wxSize(fitted.width, 0));
}
