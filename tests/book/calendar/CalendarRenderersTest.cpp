// The registry of calendar renderers, their clones, their geometry without
// and with a decorated page, and the hand-drawn line of the table renderer.
#include "../ProductFixture.h"

#include "book/calendar/CalendarRenderer1.h"
#include "book/calendar/CalendarRenderer2.h"
#include "book/calendar/CalendarRenderer3.h"
#include "book/calendar/CalendarRenderer4.h"
#include "book/calendar/CalendarRenderers.h"
#include "book/containers/BookPage.h"
#include "book/roots/CalendarRoot.h"
#include "foundation/ObjectDirectory.h"
#include "render/MockRenderContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using testing::_;
using testing::NiceMock;

namespace {

struct Expected {
    const char* name;
    wxClassInfo* kind;
    int fontSize; // of CalendarRenderer2; 0 for the others
};

const Expected kRenderers[] = {
    {"cal1", wxCLASSINFO(CalendarRenderer1), 0}, {"cal2", wxCLASSINFO(CalendarRenderer2), 30},
    {"cal3", wxCLASSINFO(CalendarRenderer2), 46}, {"cal4", wxCLASSINFO(CalendarRenderer2), 50},
    {"cal5", wxCLASSINFO(CalendarRenderer2), 64}, {"cal6", wxCLASSINFO(CalendarRenderer3), 0},
    {"cal7", wxCLASSINFO(CalendarRenderer2), 33}, {"cal8", wxCLASSINFO(CalendarRenderer4), 0},
};

int FontSizeOf(const CalendarDecorator& renderer)
{
    const auto* line = dynamic_cast<const CalendarRenderer2*>(&renderer);
    return line ? line->GetFontSize() : 0;
}

using Segment = std::pair<wxPoint, wxPoint>;

// The lines a wavering line is drawn as.
std::vector<Segment> WaveringSegments(const wxPoint& from, const wxPoint& to, int step)
{
    NiceMock<MockRenderContext> context;
    std::vector<Segment> segments;
    ON_CALL(context, DrawLine(_, _)).WillByDefault([&](const wxPoint& a, const wxPoint& b) {
        segments.emplace_back(a, b);
    });
    CalendarRenderer3::DrawWaveringLine(context, from, to, step);
    return segments;
}

}

TEST(CalendarRenderersTest, RegistersTheEightPrototypesOnce)
{
    RegisterCalendarRenderers();
    std::vector<CalendarDecorator*> first;
    for (const Expected& expected : kRenderers) {
        SCOPED_TRACE(expected.name);
        CalendarDecorator* renderer = FindCalendarRenderer(expected.name);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetClassInfo(), expected.kind);
        EXPECT_EQ(FontSizeOf(*renderer), expected.fontSize);
        first.push_back(renderer);
    }
    RegisterCalendarRenderers();
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(FindCalendarRenderer(kRenderers[i].name), first[i]) << "the second call registers nothing";
}

TEST(CalendarRenderersTest, AnUnregisteredModuleHasNoRenderer)
{
    RegisterCalendarRenderers();
    // Something else under the calendar folder is no renderer either.
    wxObject other;
    ObjectDirectory::Register("calendar", "fremd", &other);
    for (const char* name : {"", "cal0", "cal9", "CAL1", "fremd"})
        EXPECT_EQ(FindCalendarRenderer(name), nullptr) << name;
    ObjectDirectory::Register("calendar", "fremd", nullptr);
}

TEST(CalendarRenderersTest, ACloneIsOfTheSameKindWithTheFitFlagSet)
{
    RegisterCalendarRenderers();
    for (const Expected& expected : kRenderers) {
        SCOPED_TRACE(expected.name);
        CalendarDecorator* prototype = FindCalendarRenderer(expected.name);
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->GetFitFlag(), 1);
        prototype->SetFitFlag(0);
        std::unique_ptr<CalendarDecorator> copy(prototype->Clone());
        prototype->SetFitFlag(1);
        EXPECT_NE(copy.get(), prototype);
        EXPECT_EQ(copy->GetClassInfo(), expected.kind);
        EXPECT_EQ(FontSizeOf(*copy), expected.fontSize);
        EXPECT_EQ(copy->GetFitFlag(), 1);
        EXPECT_FALSE(copy->HasRoot()) << "a renderer belongs to no document";
    }
}

TEST(CalendarRenderersTest, TakesItsSizeAndMarginsFromTheDecoratedPagesLayout)
{
    ProductFixture product;
    auto root = product.MakeRoot();
    BookPage page(*root);
    CalendarRenderer1 renderer;
    // Without a page: nothing to tell and nothing drawn.
    EXPECT_EQ(renderer.GetSize(), wxSize(0, 0));
    EXPECT_EQ(renderer.GetMargins(), Quadruple());
    NiceMock<MockRenderContext> context;
    EXPECT_FALSE(renderer.RenderContent(context, wxRect(0, 0, 100, 100), 1));
    EXPECT_FALSE(renderer.RenderBackground(context, wxRect(0, 0, 100, 100), 1));

    renderer.SetDecorated(&page);
    EXPECT_EQ(renderer.GetSize(), wxSize(4060, 1560)) << "the layout's outer size";
    EXPECT_EQ(renderer.GetMargins(), (Quadruple{30, 30, 30, 30}));
    EXPECT_EQ(renderer.GetSnapMargins(), (Quadruple{20, 20, 20, 20}));
}

// A wall calendar whose page of 2000 × 1500 stands on an outer area of
// 2000 × 3000. Laid out 200 pixels wide, the scale is 0.1 and a centimetre
// 12 pixels (300 dpi): the page lies at the area's top-left corner 14 pixels
// (1.2 cm) down. Fitted, the area is centred in a taller rectangle; without
// the fit flag it keeps to the top.
TEST(CalendarRenderersTest, PutsThePageAtTheTopOfTheOuterArea)
{
    PageLayout layout(ProductType::Calendar, "kalender", wxSize(2000, 1500), wxSize(2000, 1500), wxSize(2000, 3000),
                      30, 20, 300, 2, 12, 12, 1, true);
    auto* cover = new Cover("Spirale", CoverType::Page, wxSize(2000, 1500), wxSize(2000, 1500), wxSize(2000, 1500));
    layout.AddCover(cover);
    CalendarRoot root(layout, nullptr, *cover);
    BookPage page(root);
    for (int fit : {1, 0}) {
        SCOPED_TRACE(fit);
        CalendarRenderer1 renderer;
        renderer.SetFitFlag(fit);
        renderer.SetDecorated(&page);
        renderer.SetBounds(wxRect(10, 20, 200, 1000));
        const int top = fit ? 20 + (1000 - 300) / 2 : 20;
        EXPECT_EQ(renderer.GetBounds(), wxRect(10, top, 200, 300));
        EXPECT_DOUBLE_EQ(renderer.GetScale(), 0.1);
        EXPECT_EQ(page.GetBounds(), wxRect(10, top + 14, 200, 150));
    }
}

TEST(CalendarRenderersTest, AWaveringLineShorterThanAStepIsStraight)
{
    const auto segments = WaveringSegments(wxPoint(10, 20), wxPoint(40, 20), 30);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0], Segment(wxPoint(10, 20), wxPoint(40, 20)));
    // No step at all (a renderer drawn very small) draws straight too, rather
    // than walking forever.
    EXPECT_EQ(WaveringSegments(wxPoint(0, 0), wxPoint(0, 500), 0).size(), 1u);
}

TEST(CalendarRenderersTest, AWaveringLineStepsAlongAndWaversAcross)
{
    const int step = 160;
    const struct {
        wxPoint from, to;
        bool row;
    } lines[] = {{wxPoint(100, 50), wxPoint(1000, 50), true}, {wxPoint(30, 0), wxPoint(30, 800), false}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.row);
        const auto segments = WaveringSegments(line.from, line.to, step);
        const int length = line.row ? line.to.x - line.from.x : line.to.y - line.from.y;
        // Steps at 160, 320, ... strictly before the end, then the end itself.
        ASSERT_EQ(static_cast<int>(segments.size()), (length - 1) / step + 1);
        EXPECT_EQ(segments.front().first, line.from);
        EXPECT_EQ(segments.back().second, line.to);
        for (size_t i = 0; i + 1 < segments.size(); ++i) {
            const wxPoint& p = segments[i].second;
            EXPECT_EQ(segments[i + 1].first, p) << "the segments join";
            const int along = line.row ? p.x - line.from.x : p.y - line.from.y;
            const int across = line.row ? p.y - line.from.y : p.x - line.from.x;
            EXPECT_EQ(along, step * static_cast<int>(i + 1));
            EXPECT_LE(std::abs(across), step / 16);
        }
    }
}
