// A product layout for the document-model tests: 300 dpi, inner pages of
// 2000 × 1500 with margin 30 and snap 20, cover pages of 2100 × 1600 with
// margin 40 and snap 25, and eight paddings that all differ, so that a
// swapped mapping shows. Spine variants of width 100 with a text and a
// picture frame, of width 140 with a text frame, and of width 100 with a
// picture frame only.
#pragma once

#include "book/containers/BookPage.h"
#include "book/roots/HardcoverRoot.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "catalogue/SpineVariant.h"

#include <memory>
#include <ostream>

// Readable quadruples in test failures.
inline void PrintTo(const Quadruple& q, std::ostream* out)
{
    *out << "(" << q.left << ", " << q.top << ", " << q.right << ", " << q.bottom << ")";
}

// Adds count new pages to the root; answers the root.
template <class Root>
Root* WithPages(Root* root, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        root->AddPage(new BookPage(*root));
    return root;
}

struct ProductFixture {
    explicit ProductFixture(CoverType type = CoverType::Hard)
        : layout(ProductType::Book, "buch", wxSize(4000, 1500), wxSize(2000, 1500), wxSize(4060, 1560), 30, 20, 300,
                 2, 24, 96, 2, true),
          cover(new Cover("hard", type, wxSize(4300, 1600), wxSize(2100, 1600), wxSize(4380, 1680)))
    {
        cover->SetMargin(40);
        cover->SetSnap(25);
        Paddings inner;
        inner.inside = 11;
        inner.outside = 12;
        inner.top = 13;
        inner.bottom = 14;
        cover->SetInnerPaddings(inner);
        Paddings outer;
        outer.inside = 21;
        outer.outside = 22;
        outer.top = 23;
        outer.bottom = 24;
        cover->SetCoverPaddings(outer);
        auto* spine = new SpineVariant(0, wxSize(100, 1600));
        spine->GetFrames().AddFrame(new Frame(FrameType::Text, wxPoint(0, 100), wxSize(100, 1400), 0));
        spine->GetFrames().AddFrame(new Frame(FrameType::Image, wxPoint(10, 10), wxSize(80, 80), 0));
        cover->AddSpineVariant(spine);
        auto* wide = new SpineVariant(40, wxSize(140, 1600));
        wide->GetFrames().AddFrame(new Frame(FrameType::Text, wxPoint(0, 100), wxSize(140, 1400), 0));
        cover->AddSpineVariant(wide);
        // From 80 pages on: a picture only, for the tests without text.
        auto* pictureOnly = new SpineVariant(80, wxSize(100, 1600));
        pictureOnly->GetFrames().AddFrame(new Frame(FrameType::Image, wxPoint(10, 10), wxSize(80, 80), 0));
        cover->AddSpineVariant(pictureOnly);
        layout.AddCover(cover);
    }

    // A root of the given kind on this layout and cover, without pages;
    // extra goes to the kind's constructor after the cover.
    template <class Root = HardcoverRoot, class... Extra>
    std::unique_ptr<Root> MakeRoot(Extra... extra)
    {
        return std::make_unique<Root>(layout, nullptr, *cover, extra...);
    }

    PageLayout layout;
    Cover* cover;
};
