// Feeds arbitrary bytes to the layout file reader, at unit scale 1 and at a
// large scale, and walks every layout read: validity, spine and frame-set
// look-ups and the summaries the layouts and covers write.
#include "catalogue/LayoutFile.h"
#include "catalogue/PageLayoutMap.h"
#include "foundation/XMLWriter.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
void Walk(PageLayout& layout)
{
    if (!layout.IsValid() || layout.GetMaxScaling() == 0 || layout.GetDpi() == 0)
        std::abort();
    wxMemoryOutputStream out;
    XMLWriter writer(&out);
    layout.WriteXML(writer);
    for (size_t i = 0; i < layout.GetCovers().GetCount(); ++i) {
        Cover* cover = layout.GetCovers().GetAt(i);
        cover->WriteXML(writer);
        for (unsigned long pages : {0UL, 24UL, 1000UL}) {
            const SpineVariant* spine = cover->FindSpineVariant(pages);
            if (spine && spine->GetPages() > pages)
                std::abort();
        }
    }
    for (size_t i = 0; i < layout.GetContentLayouts().GetCount(); ++i) {
        for (int position = 0; position <= PageRange::All; ++position)
            layout.GetContentLayouts().GetAt(i)->FindFrameSet(position);
    }
    layout.GetDefaultVariant();
}

void Read(const uint8_t* data, size_t size, long unitScale)
{
    wxMemoryInputStream stream(data, size);
    std::unique_ptr<PageLayoutMap> layouts(ReadPageLayouts(stream, unitScale));
    if (!layouts)
        return;
    if (layouts->IsEmpty())
        std::abort();
    for (size_t i = 0; i < layouts->GetCount(); ++i)
        Walk(*layouts->GetAt(i));
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Read(data, size, 1);
    Read(data, size, 1L << 40);
    return 0;
}
