// Reads arbitrary bytes as an SVG graphic and, when they parse, draws it in
// every mode into small buffers, also under a rotating and a huge matrix.
#include "render/AGGPathRenderer.h"
#include "render/LoadSVG.h"

#include <agg_trans_affine.h>

#include <wx/gdicmn.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs over 1 MiB are skipped, which also keeps the size within the int that LoadSVG takes.
    if (size > 1 << 20)
        return 0;
    std::unique_ptr<AGGPathRenderer> graphic(LoadSVG(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    if (!graphic)
        return 0;
    const int width = 48;
    const int height = 40;
    // The 48 by 40 colour buffer holds 5760 bytes and starts white, and the mask holds 1920 bytes
    // and starts clear; both are shared by every call, so each drawing lands on earlier ones.
    std::vector<unsigned char> rgb(width * height * 3, 255);
    std::vector<unsigned char> alpha(width * height, 0);
    // Identity, a rotation of 0.7 radians followed by a shift, and an extreme scaling of 1e6 by
    // 1e-6.
    const agg::trans_affine matrices[] = {
        agg::trans_affine(),
        agg::trans_affine_rotation(0.7) * agg::trans_affine_translation(10, -5),
        agg::trans_affine_scaling(1e6, 1e-6),
    };
    // A rectangle inside the buffer, one reaching past every edge, and an empty one.
    const wxRect rects[] = {wxRect(4, 4, 40, 30), wxRect(-20, -20, 100, 90), wxRect(0, 0, 0, 0)};
    // Three rectangles times three matrices times four modes gives 36 drawing calls per input.
    for (const wxRect& rect : rects) {
        for (const agg::trans_affine& matrix : matrices) {
            graphic->RenderOwnColours(rgb.data(), width, height, rect, matrix, 0.8);
            graphic->RenderMask(alpha.data(), width, height, rect, matrix);
            graphic->RenderOutline(rgb.data(), width, height, rect, 0x80ff0000u, 2.5, matrix);
            graphic->RenderOneColour(rgb.data(), width, height, rect, 0xff00ff00u, matrix);
        }
    }
    return 0;
}
