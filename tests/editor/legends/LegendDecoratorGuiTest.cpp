// The legend bands drawn by an anti-aliased context over a stand-in unit:
// where the band and the unit lie, what the bands hold in which render mode,
// and a unit turned by 180 degrees.
#include "../../book/DejaVuFonts.h"
#include "../../book/ProductFixture.h"
#include "../../render/AGGTestSupport.h"
#include "../MarkedUnit.h"

#include "book/Book.h"
#include "book/nodes/RenderMode.h"
#include "book/roots/PostcardRoot.h"
#include "editor/legends/FacingCoverLegend.h"
#include "editor/legends/HorizontalLegendDecorator.h"
#include "editor/legends/SingleCoverLegend.h"
#include "editor/legends/VerticalLegendDecorator.h"
#include "editor/navigation/CoverNavigation.h"
#include "editor/navigation/PhysicalNavigation.h"
#include "render/AGGContext.h"
#include "render/FontRegistry.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <memory>

namespace {

const wxColour kBand(200, 220, 240);

bool IsDark(const wxColour& c)
{
    return c.Red() + c.Green() + c.Blue() < 3 * 100;
}

// The horizontal extent [first, last] of dark pixels inside rect; (-1, -1)
// when there are none.
std::pair<int, int> DarkSpan(const wxImage& picture, const wxRect& rect)
{
    std::pair<int, int> span(-1, -1);
    for (int x = rect.x; x < rect.GetRight() + 1; ++x) {
        for (int y = rect.y; y < rect.GetBottom() + 1; ++y) {
            if (!IsDark(PixelAt(picture, x, y)))
                continue;
            if (span.first < 0)
                span.first = x;
            span.second = x;
        }
    }
    return span;
}

// A card of two cover pages on the fixture layout, a navigation over it and a
// legend decorator over a stand-in unit.
class LegendDecoratorGuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDejaVuFonts();
        auto root = m_fixture.MakeRoot<PostcardRoot>(true);
        root->AddCoverPage(new BookPage(*root));
        root->AddCoverPage(new BookPage(*root));
        m_book = new Book(root.release(), nullptr, "");
        m_unit = std::make_unique<MarkedUnit>(m_book->GetRoot());
    }

    void TearDown() override
    {
        m_legend.reset();
        m_navigation.reset();
        m_unit.reset();
        m_book->DecRef();
    }

    // The decorator over the unit, laid out into (0, 0, size).
    template <class Decorator>
    void Build(LegendStrategy* strategy, const wxSize& size)
    {
        m_legend = std::make_unique<Decorator>(strategy);
        m_legend->SetDecorated(m_unit.get());
        m_legend->SetBackgroundColour(kBand);
        m_legend->SetBounds(wxRect(size));
    }

    wxImage Draw(const wxSize& size, int mode)
    {
        wxImage picture = Canvas(size.x, size.y);
        AGGContext context(&picture, wxRect(size));
        m_legend->Render(context, mode);
        return picture;
    }

    // Width of a text in the default font, as the bands measure it.
    static int WidthOf(const wxString& text)
    {
        wxImage scratch = Canvas(1, 1);
        AGGContext context(&scratch, wxRect(0, 0, 1, 1));
        context.SetWxFont(GetDefaultFont());
        int width = 0;
        context.GetTextExtent(text, &width, nullptr);
        return width;
    }

    int BandHeight() const
    {
        const int line = DefaultFontTextExtent().y;
        return line + line / 4;
    }

    ProductFixture m_fixture;
    Book* m_book = nullptr;
    std::unique_ptr<MarkedUnit> m_unit;
    std::unique_ptr<NavigationStrategy> m_navigation;
    std::unique_ptr<LegendDecorator> m_legend;
};

} // namespace

TEST_F(LegendDecoratorGuiTest, TheHorizontalBandLiesAboveTheUnit)
{
    m_navigation = std::make_unique<CoverNavigation>(*m_book);
    Build<HorizontalLegendDecorator>(new FacingCoverLegend(*m_navigation), wxSize(600, 300));
    const int h = BandHeight();
    ASSERT_GT(h, 10);
    EXPECT_EQ(m_legend->GetBandHeight(), h);
    EXPECT_EQ(m_unit->GetBounds(), wxRect(0, h, 600, 300 - h));
    EXPECT_EQ(m_legend->GetBounds(), wxRect(0, 0, 600, 300));

    const wxImage picture = Draw(wxSize(600, 300), kRenderPreview);
    // "Rückseite" from the left edge, "Vorderseite" ending at the right edge,
    // the spine's centre text never, the rest of the band in its colour.
    const std::pair<int, int> left = DarkSpan(picture, wxRect(0, 0, 300, h));
    const std::pair<int, int> right = DarkSpan(picture, wxRect(300, 0, 300, h));
    EXPECT_LE(left.first, 2);
    EXPECT_NEAR(left.second, WidthOf(L"Rückseite"), 3);
    EXPECT_NEAR(right.first, 600 - WidthOf(L"Vorderseite"), 3);
    EXPECT_GE(right.second, 596);
    EXPECT_EQ(PixelAt(picture, 300, h / 2), kBand);
    EXPECT_EQ(DarkSpan(picture, wxRect(left.second + 2, 0, right.first - left.second - 4, h)),
              std::make_pair(-1, -1));
    EXPECT_EQ(PixelAt(picture, 5, h + 5), MarkedUnit::Mark());
    EXPECT_EQ(PixelAt(picture, 300, 150), MarkedUnit::Fill());
}

// The text-box hint stands in the middle of the band in the editing view
// only, and only where it stands clear of the texts at the band's ends, a
// blank's width apart from them.
TEST_F(LegendDecoratorGuiTest, TheHintIsDrawnOnlyInTheEditingViewWhereItFits)
{
    m_navigation = std::make_unique<CoverNavigation>(*m_book);
    const int hint = WidthOf(LegendDecorator::GetTextBoxHint());
    const int left = WidthOf(L"Rückseite");
    const int right = WidthOf(L"Vorderseite");
    const int clear = hint + 2 * (std::max(left, right) + WidthOf(" "));
    struct Case {
        int width;
        int mode;
        bool shown;
    };
    const Case cases[] = {
        {hint + 2 * left + 200, kRenderEditing, true},
        {hint + 2 * left + 200, kRenderPreview, false},
        {hint + 2 * left + 200, kRenderThumbnail, false},
        {hint + left, kRenderEditing, false},
        // Centred, it would run into both texts.
        {hint + left + 1, kRenderEditing, false},
        {clear, kRenderEditing, true},
    };
    for (const Case& c : cases) {
        Build<HorizontalLegendDecorator>(new FacingCoverLegend(*m_navigation), wxSize(c.width, 200));
        const wxImage picture = Draw(wxSize(c.width, 200), c.mode);
        const int h = m_legend->GetBandHeight();
        const int start = (c.width - hint) / 2;
        // Probe the middle of the hint, clear of both side texts.
        const wxRect middle(start + hint / 3, 0, hint / 3, h);
        const bool drawn = DarkSpan(picture, middle).first >= 0;
        EXPECT_EQ(drawn, c.shown) << "width " << c.width << " mode " << c.mode;
    }
}

// Stacked pages: a band above and one below, the hint judged against the
// whole width, and with a turned unit the texts change bands while the
// unit alone is drawn upside down.
TEST_F(LegendDecoratorGuiTest, TheVerticalBandsSwapTheirTextsForATurnedUnit)
{
    m_navigation = std::make_unique<PhysicalNavigation>(*m_book, true, false, true);
    const wxSize size(500, 400);
    for (size_t page : {0u, 1u}) {
        m_navigation->SetCurrentPage(page);
        Build<VerticalLegendDecorator>(new FacingCoverLegend(*m_navigation), size);
        const int h = m_legend->GetBandHeight();
        EXPECT_EQ(m_unit->GetBounds(), wxRect(0, h, 500, 400 - 2 * h));
        EXPECT_EQ(m_legend->GetBounds(), wxRect(size));

        const wxImage picture = Draw(size, kRenderPreview);
        const bool turned = page == 1;
        EXPECT_EQ(m_legend->IsRotated(), turned);
        const wxString top = turned ? L"Vorderseite" : L"Rückseite";
        const wxString bottom = turned ? L"Rückseite" : L"Vorderseite";
        const std::pair<int, int> topSpan = DarkSpan(picture, wxRect(0, 0, 500, h));
        const std::pair<int, int> bottomSpan = DarkSpan(picture, wxRect(0, 400 - h, 500, h));
        EXPECT_LE(topSpan.first, 2) << "page " << page;
        EXPECT_NEAR(topSpan.second, WidthOf(top), 3) << "page " << page;
        EXPECT_LE(bottomSpan.first, 2) << "page " << page << ": the bottom text is left-aligned";
        EXPECT_NEAR(bottomSpan.second, WidthOf(bottom), 3) << "page " << page;

        // The unit's corner mark: top left, or bottom right when turned.
        const wxPoint mark = turned ? wxPoint(495, 400 - h - 6) : wxPoint(5, h + 5);
        const wxPoint free = turned ? wxPoint(5, h + 5) : wxPoint(495, 400 - h - 6);
        EXPECT_EQ(PixelAt(picture, mark.x, mark.y), MarkedUnit::Mark()) << "page " << page;
        EXPECT_EQ(PixelAt(picture, free.x, free.y), MarkedUnit::Fill()) << "page " << page;
    }
}

// Stacked pages: the hint of the top band stands clear of the top text, or
// is left out.
TEST_F(LegendDecoratorGuiTest, TheVerticalHintStandsClearOfTheTopText)
{
    m_navigation = std::make_unique<CoverNavigation>(*m_book);
    const int hint = WidthOf(LegendDecorator::GetTextBoxHint());
    const int top = WidthOf(L"Rückseite");
    const struct
    {
        int width;
        bool shown;
    } cases[] = {
        {hint + 20, false},  // wide enough alone, not beside "Rückseite"
        {hint + 2 * (top + WidthOf(" ")), true},
    };
    for (const auto& c : cases) {
        Build<VerticalLegendDecorator>(new FacingCoverLegend(*m_navigation), wxSize(c.width, 300));
        const wxImage picture = Draw(wxSize(c.width, 300), kRenderEditing);
        const int h = m_legend->GetBandHeight();
        // Right of the top text only the hint can be dark.
        const bool drawn = DarkSpan(picture, wxRect(top + 4, 0, c.width - top - 4, h)).first >= 0;
        EXPECT_EQ(drawn, c.shown) << "width " << c.width;
    }
}

TEST_F(LegendDecoratorGuiTest, MapsPointsThroughTheTurn)
{
    m_navigation = std::make_unique<PhysicalNavigation>(*m_book, true, false, true);
    Build<HorizontalLegendDecorator>(new SingleCoverLegend(*m_navigation), wxSize(400, 300));
    const wxPoint centre(200, (m_legend->GetBandHeight() + 300) / 2);
    const wxPoint aside = centre - wxPoint(10, 0);
    EXPECT_EQ(m_legend->MapPoint(aside), aside) << "not turned on the first page";

    m_navigation->SetCurrentPage(1);
    m_legend->SetBounds(wxRect(0, 0, 400, 300));
    const wxPoint unitCentre = m_unit->GetBounds().GetPosition() + wxPoint(m_unit->GetBounds().width / 2,
                                                                           m_unit->GetBounds().height / 2);
    EXPECT_EQ(m_legend->MapPoint(unitCentre), unitCentre);
    EXPECT_EQ(m_legend->MapPoint(unitCentre - wxPoint(10, 0)), unitCentre + wxPoint(10, 0));
    EXPECT_EQ(m_legend->MapPoint(unitCentre + wxPoint(3, -7)), unitCentre + wxPoint(-3, 7));
}

TEST_F(LegendDecoratorGuiTest, DrawsNothingWithoutAUnit)
{
    m_navigation = std::make_unique<CoverNavigation>(*m_book);
    m_legend = std::make_unique<HorizontalLegendDecorator>(new FacingCoverLegend(*m_navigation));
    m_legend->SetBounds(wxRect(0, 0, 200, 100));
    EXPECT_EQ(m_legend->GetBandHeight(), 0) << "nothing is laid out without a unit";
    const wxImage picture = Draw(wxSize(200, 100), kRenderEditing);
    EXPECT_EQ(CountPixelsNot(picture, *wxWHITE), 0);
}
