// The photo book the automatic-fill tests and benchmark fill: the layout
// "buch" with pages of 2000 × 1500 at maxScaling 2, the separate cover
// "hard" (cover pages 2100 × 1600, a spine with one text frame) and the
// stapled cover "heft" (cover pages inside the page block), and content layouts
// named after their frames: 'q' a landscape frame of 900 × 600, 'h' a
// portrait frame of 600 × 900, 't' a text frame, side by side from the left.
#pragma once

#include "catalogue/ContentLayout.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/SpineVariant.h"

#include <initializer_list>

namespace autofill {

inline const wxSize kLandscapeFrame(900, 600);
inline const wxSize kPortraitFrame(600, 900);
// The sides of the smallest picture a page takes: 2000 × 1500 at 2.
inline const wxSize kLandscapePicture(1200, 800);
inline const wxSize kPortraitPicture(800, 1200);

// Frames of the letters, for every page position.
inline ContentLayout* MakeContentLayout(const char* frames)
{
    auto* set = new FrameSet(PageRange::All);
    int x = 50;
    for (const char* kind = frames; *kind; ++kind) {
        const wxSize size = *kind == 'h' ? kPortraitFrame : *kind == 't' ? wxSize(1600, 300) : kLandscapeFrame;
        set->AddFrame(new Frame(*kind == 't' ? FrameType::Text : FrameType::Image, wxPoint(x, 100), size, 0));
        x += size.x / 4;
    }
    auto* layout = new ContentLayout(frames);
    layout->AddFrameSet(set);
    return layout;
}

// The layout "buch" with the content layouts, alone in a new map.
inline PageLayoutMap* MakeLayouts(std::initializer_list<const char*> contentLayouts)
{
    auto* layout = new PageLayout(ProductType::Book, "buch", wxSize(4000, 1500), wxSize(2000, 1500),
                                  wxSize(4000, 1500), 0, 0, 300, 2, 1, 200, 2, false);
    auto* hard = new Cover("hard", CoverType::Hard, wxSize(4300, 1600), wxSize(2100, 1600), wxSize(4300, 1600));
    auto* spine = new SpineVariant(0, wxSize(100, 1600));
    spine->GetFrames().AddFrame(new Frame(FrameType::Text, wxPoint(0, 100), wxSize(100, 1400), 0));
    hard->AddSpineVariant(spine);
    layout->AddCover(hard);
    layout->AddCover(new Cover("heft", CoverType::Pages, wxSize(4000, 1500), wxSize(2000, 1500), wxSize(4000, 1500)));
    for (const char* frames : contentLayouts)
        layout->AddContentLayout(MakeContentLayout(frames));
    auto* layouts = new PageLayoutMap;
    layouts->Put("buch", layout);
    return layouts;
}

// Layouts of one to four pictures and a title layout: min 1, max 4.
inline PageLayoutMap* MakeAllLayouts()
{
    return MakeLayouts({"q", "h", "qq", "qh", "hh", "qqq", "qqqq", "t"});
}

} // namespace autofill
