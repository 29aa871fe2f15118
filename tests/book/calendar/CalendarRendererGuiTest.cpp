// What the calendar renderers draw over the demo tenant's calendars (real
// calendar roots), probed pixel by pixel: "Wandkalender A3" with its list ("cal1") and line
// ("cal4") variants, "Tischkalender A5" with its grid ("cal8") on the lower
// page of each spread, and a layout of the same size naming the table
// ("cal6"). Months, weekdays and holidays are checked against hand-made
// tables.
#include "../DejaVuFonts.h"
#include "../ProductFixture.h"

#include "book/calendar/CalendarDecorator.h"
#include "book/calendar/CalendarRenderers.h"
#include "book/containers/BookPage.h"
#include "book/nodes/RenderMode.h"
#include "book/roots/CalendarRoot.h"
#include "book/roots/FacingCalendarRoot.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/LayoutFile.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/ResourceStore.h"
#include "foundation/Numbers.h"
#include "render/AGGContext.h"
#include "render/AGGTestSupport.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

const wxColour kGrey(200, 200, 200);

// A calendar month as the tables give it: its first weekday (0 Sunday) and
// its holidays (day → kind: 1 some states, 2 the whole country).
struct Month {
    int year;
    int month; // 0 January
    int days;
    int firstWeekday;
    std::map<int, int> holidays;
};

const Month kMonths[] = {
    {2024, 1, 29, 4, {}},                 // a leap February from a Thursday
    {2025, 1, 28, 6, {}},                 // a common February from a Saturday
    {2025, 8, 30, 1, {}},                 // September 2025 from a Monday
    {2025, 5, 30, 0, {{9, 2}, {19, 1}}},  // June 2025 from a Sunday: Whit Monday, Corpus Christi
    {2025, 9, 31, 3, {{3, 2}, {31, 1}}},  // October 2025: Unity Day, Reformation Day
    {2026, 0, 31, 4, {{1, 2}, {6, 1}}},   // January 2026: New Year, Epiphany on a Tuesday
    {2026, 10, 30, 0, {{1, 1}, {18, 1}}}, // November 2026: All Saints' on a Sunday, Repentance Day
};

int WeekdayOf(const Month& month, int day)
{
    return (month.firstWeekday + day - 1) % 7;
}

int HolidayOf(const Month& month, int day)
{
    const auto found = month.holidays.find(day);
    return found == month.holidays.end() ? 0 : found->second;
}

bool IsWeekend(int weekday)
{
    return weekday == 0 || weekday == 6;
}

std::string Describe(const Month& month)
{
    return wxString::Format("%04d-%02d", month.year, month.month + 1).utf8_string();
}

enum class Ink { kNone, kBlack, kRed, kMagenta, kLight, kOther };

const char* NameOf(Ink ink)
{
    switch (ink) {
    case Ink::kNone: return "none";
    case Ink::kBlack: return "black";
    case Ink::kRed: return "red";
    case Ink::kMagenta: return "magenta";
    case Ink::kLight: return "light grey";
    default: return "other";
    }
}

// The colour of what is drawn in rect on white, told by its darkest pixel.
Ink InkIn(const wxImage& picture, const wxRect& rect)
{
    const wxRect inside = rect.Intersect(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    wxColour darkest(255, 255, 255);
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        for (int x = inside.x; x < inside.x + inside.width; ++x) {
            const wxColour c = PixelAt(picture, x, y);
            if (c.Red() + c.Green() + c.Blue() < darkest.Red() + darkest.Green() + darkest.Blue())
                darkest = c;
        }
    }
    const int r = darkest.Red(), g = darkest.Green(), b = darkest.Blue();
    if (r + g + b > 3 * 245)
        return Ink::kNone;
    if (std::max({r, g, b}) < 120)
        return Ink::kBlack;
    if (r > 150 && g < 120)
        return b - g > 50 ? Ink::kMagenta : Ink::kRed;
    if (std::abs(r - g) < 12 && std::abs(g - b) < 12 && r > 150)
        return Ink::kLight;
    return Ink::kOther;
}

// Runs of pixels that are not white in column x from y1 to y2.
int InkRunsInColumn(const wxImage& picture, int x, int y1, int y2)
{
    int runs = 0;
    bool inRun = false;
    for (int y = y1; y < y2; ++y) {
        const bool ink = PixelAt(picture, x, y) != wxColour(255, 255, 255);
        runs += ink && !inRun;
        inRun = ink;
    }
    return runs;
}

// What a drawing left to probe: the picture, the renderer's and the page's
// rectangles and one centimetre in pixels.
struct Drawing {
    wxImage picture;
    wxRect area;
    wxRect page;
    double scale = 0;
    int u = 0;
};

// How a month page is drawn: which page, how wide, by which renderer (the
// variant's own when empty), and what to change in the renderer first.
struct PageOptions {
    unsigned pageIndex = 1;
    int width = 877;
    wxString module;
    std::function<void(CalendarDecorator&)> prepare;
};

class CalendarRendererGuiTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        RegisterDejaVuFonts();
        RegisterCalendarRenderers();
        ResourceStore store(BinaryPath("program/resource.db"), BinaryPath("program/no-origin.db"));
        std::unique_ptr<wxInputStream> stream(store.OpenStream("layout.xml"));
        ASSERT_TRUE(stream);
        s_layouts.reset(ReadPageLayouts(*stream, 1));
        ASSERT_TRUE(s_layouts);
    }
    static void TearDownTestSuite() { s_layouts.reset(); }

    static const PageLayout& Layout(const char* name) { return *s_layouts->Get(name); }

    // The wall calendar's geometry with a variant that names the table.
    static std::unique_ptr<PageLayout> TableLayout()
    {
        const PageLayout& wall = Layout("wand-a3");
        auto layout = std::make_unique<PageLayout>(
            ProductType::Calendar, "wand-a3-tabelle", wall.GetSize(), wall.GetPageSize(), wall.GetOuterSize(),
            wall.GetMargin(), wall.GetSnap(), wall.GetDpi(), wall.GetMaxScaling(), 12, 12, 1, true);
        const Cover& cover = *wall.GetCovers().GetAt(0);
        layout->AddCover(new Cover(cover.GetName(), cover.GetType(), cover.GetSize(), cover.GetPageSize(),
                                   cover.GetOuterSize()));
        layout->AddVariant(new LayoutVariant("Tabelle", "cal6"));
        return layout;
    }
    static wxString Module(const char* layout, const char* variant)
    {
        return Layout(layout).FindVariant(variant)->GetModule();
    }

    // Draws area through a clone of the renderer the module names, laid out
    // into width × height pixels.
    static Drawing Draw(const wxString& module, PrintableArea& area, int width, int height,
                        const std::function<void(CalendarDecorator&)>& prepare = nullptr)
    {
        CalendarDecorator* prototype = FindCalendarRenderer(module);
        EXPECT_NE(prototype, nullptr) << module;
        std::unique_ptr<CalendarDecorator> renderer(prototype->Clone());
        renderer->SetDecorated(&area);
        if (prepare)
            prepare(*renderer);
        Drawing drawing;
        drawing.picture = Canvas(width, height, kGrey);
        AGGContext context(&drawing.picture, wxRect(0, 0, width, height));
        renderer->SetBounds(wxRect(0, 0, width, height));
        renderer->Render(context, kRenderPreview);
        drawing.area = renderer->GetBounds();
        drawing.scale = renderer->GetScale();
        drawing.u = static_cast<int>(MulDivRound(300, drawing.scale, 2.54));
        Save(drawing.picture, module);
        return drawing;
    }

    // A month page of a twelve-month wall calendar on layout in the variant
    // named, drawn as the options say; year and month are the root's options.
    static Drawing DrawPage(const PageLayout& layout, const char* variant, unsigned year, unsigned month,
                            const PageOptions& options = PageOptions())
    {
        CalendarRoot root(layout, layout.FindVariant(variant), *layout.GetCovers().GetAt(0));
        root.SetYear(year);
        root.SetMonth(month);
        WithPages(&root, 12);
        BookPage* page = root.GetPage(options.pageIndex - 1);
        const wxString module = options.module.empty() ? root.GetLayoutVariant()->GetModule() : options.module;
        const wxSize outer = layout.GetOuterSize();
        Drawing drawing =
            Draw(module, *page, options.width, MulDivRound(options.width, outer.y, outer.x), options.prepare);
        drawing.page = page->GetBounds();
        return drawing;
    }

    // The desk calendar with a spread per month, its start month given.
    static std::unique_ptr<FacingCalendarRoot> DeskCalendar(unsigned year, unsigned month)
    {
        const PageLayout& desk = Layout("tisch-a5");
        auto root = std::make_unique<FacingCalendarRoot>(desk, desk.GetDefaultVariant(), *desk.GetCovers().GetAt(0));
        root->SetYear(year);
        root->SetMonth(month);
        WithPages(root.get(), 24);
        return root;
    }

    static void Save(const wxImage& picture, const wxString& module)
    {
        if (!getenv("SAVE_DRAWINGS"))
            return;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        picture.SaveFile(wxString::Format("/tmp/i30/%s-%s.png", test->name(), module), wxBITMAP_TYPE_PNG);
    }

    static std::unique_ptr<PageLayoutMap> s_layouts;
};

std::unique_ptr<PageLayoutMap> CalendarRendererGuiTest::s_layouts;

}

namespace {

// The colour a day is listed in: red on weekends and the whole country's
// holidays, magenta on the holidays of some states.
Ink ListColour(const Month& month, int day)
{
    const int holiday = HolidayOf(month, day);
    if (IsWeekend(WeekdayOf(month, day)) || holiday == 2)
        return Ink::kRed;
    return holiday == 1 ? Ink::kMagenta : Ink::kBlack;
}

bool OpensWeek(const Month& month, int day)
{
    return day == 1 || WeekdayOf(month, day) == 1;
}

// The list's rows: 0.9 cm each, the first 1/3 + 3/2 cm below the page.
struct ListRows {
    explicit ListRows(const Drawing& drawing)
        : u(drawing.u), height(static_cast<int>(MulDivRound(300, drawing.scale * 0.9, 2.54))),
          top(drawing.page.y + drawing.page.height + u / 3 + 3 * u / 2)
    {
    }
    // The inside of day's row from x over width.
    wxRect Cell(int day, int x, int width) const { return wxRect(x, top + (day - 1) * height + 3, width, height - 6); }

    int u;
    int height;
    int top;
};

void CheckList(const Drawing& drawing, const Month& month)
{
    const ListRows rows(drawing);
    const wxRect& a = drawing.area;
    const int u = rows.u;
    // Every row ends in a rule: one per day down the middle, where no text is.
    EXPECT_EQ(InkRunsInColumn(drawing.picture, a.x + a.width / 2, rows.top, a.y + a.height - 3), month.days);
    for (int day = 1; day <= month.days; ++day) {
        SCOPED_TRACE(day);
        EXPECT_STREQ(NameOf(InkIn(drawing.picture, rows.Cell(day, a.x + u, u - 2))), NameOf(ListColour(month, day)));
        EXPECT_EQ(InkIn(drawing.picture, rows.Cell(day, a.x + u + 5 * u / 2 + 1, 2 * u)),
                  OpensWeek(month, day) ? Ink::kLight : Ink::kNone)
            << "the week number";
        EXPECT_EQ(InkIn(drawing.picture, rows.Cell(day, a.x + a.width - 5 * u, 4 * u)) != Ink::kNone,
                  HolidayOf(month, day) != 0)
            << "the holiday's name";
    }
}

}

TEST_F(CalendarRendererGuiTest, TheListHasOneRowPerDayInItsColours)
{
    ASSERT_EQ(Module("wand-a3", "Standard"), "cal1");
    for (const Month& month : kMonths) {
        SCOPED_TRACE(Describe(month));
        CheckList(DrawPage(Layout("wand-a3"), "Standard", month.year, month.month), month);
    }
    // Page 2 of a calendar from December 2025 shows January 2026.
    CheckList(DrawPage(Layout("wand-a3"), "Standard", 2025, 11, {2, 877, "", nullptr}), kMonths[5]);
}

// A book file's year and month are any unsigned numbers; "-1" reads as
// 4294967295. Page 1 then shows month 4294967296, that is April, of a year
// held at 9999: 30 days from a Thursday.
TEST_F(CalendarRendererGuiTest, AYearAndMonthOfMinusOneStillDrawAMonth)
{
    const Month april9999{9999, 3, 30, 4, {}};
    const Drawing drawing = DrawPage(Layout("wand-a3"), "Standard", 4294967295u, 4294967295u);
    const ListRows rows(drawing);
    const wxRect& a = drawing.area;
    EXPECT_EQ(InkRunsInColumn(drawing.picture, a.x + a.width / 2, rows.top, a.y + a.height - 3), 30);
    for (int day = 1; day <= 30; ++day) {
        EXPECT_EQ(InkIn(drawing.picture, rows.Cell(day, a.x + rows.u + 5 * rows.u / 2 + 1, 2 * rows.u)),
                  OpensWeek(april9999, day) ? Ink::kLight : Ink::kNone)
            << day;
    }
}

TEST_F(CalendarRendererGuiTest, WithTheContentHiddenOnlyTheBackgroundAndOutlineShow)
{
    const wxColour blue(0, 0, 200);
    PageOptions options;
    options.prepare = [&](CalendarDecorator& renderer) {
        renderer.GetDecorated()->SetBackgroundColour(blue);
        renderer.SetContentVisible(false);
    };
    const Drawing drawing = DrawPage(Layout("wand-a3"), "Standard", 2026, 0, options);
    const wxRect& a = drawing.area;
    const wxRect& p = drawing.page;
    EXPECT_EQ(PixelAt(drawing.picture, p.x + p.width / 2, p.y + p.height / 2), blue);
    const wxRect below(a.x + 1, p.y + p.height + 1, a.width - 2, a.y + a.height - p.y - p.height - 2);
    EXPECT_EQ(InkIn(drawing.picture, below), Ink::kNone) << "no month";
    const wxColour edge = PixelAt(drawing.picture, a.x + a.width / 2, a.y + a.height - 1);
    EXPECT_TRUE(edge.Red() < 160 && edge.Red() == edge.Blue()) << "the outline";
}

namespace {

// The glyphs and marks of the line: the pieces of ink in band, each its
// pixels darker than light grey joined side to side, with their darkest red
// value (black text and marks 0, grey text 128).
struct Piece {
    wxRect box;
    int darkest;
};

std::vector<Piece> Pieces(const wxImage& picture, const wxRect& band)
{
    const auto dark = [&](int x, int y) { return PixelAt(picture, x, y).Red() < 215; };
    std::vector<bool> seen(band.width * band.height);
    std::vector<Piece> pieces;
    for (int y0 = band.y; y0 < band.y + band.height; ++y0) {
        for (int x0 = band.x; x0 < band.x + band.width; ++x0) {
            if (seen[(y0 - band.y) * band.width + x0 - band.x] || !dark(x0, y0))
                continue;
            Piece piece{wxRect(x0, y0, 1, 1), 255};
            std::vector<wxPoint> open{wxPoint(x0, y0)};
            seen[(y0 - band.y) * band.width + x0 - band.x] = true;
            while (!open.empty()) {
                const wxPoint p = open.back();
                open.pop_back();
                piece.box.Union(wxRect(p, wxSize(1, 1)));
                piece.darkest = std::min(piece.darkest, int(PixelAt(picture, p.x, p.y).Red()));
                for (const wxPoint& n : {wxPoint(p.x + 1, p.y), wxPoint(p.x - 1, p.y), wxPoint(p.x, p.y + 1),
                                         wxPoint(p.x, p.y - 1)}) {
                    if (!band.Contains(n) || seen[(n.y - band.y) * band.width + n.x - band.x] || !dark(n.x, n.y))
                        continue;
                    seen[(n.y - band.y) * band.width + n.x - band.x] = true;
                    open.push_back(n);
                }
            }
            pieces.push_back(piece);
        }
    }
    return pieces;
}

int Digits(int day)
{
    return day < 10 ? 1 : 2;
}

}

// The line calendar drawn 1754 pixels wide (scale 1/2): a mark opens the
// first day and every Monday, each day's number stands in the line, the
// weekends' and holidays' in grey, and the line ends half a centimetre
// inside the page's right edge. The wall calendar's own size of 50 points
// ("cal4") sets a long month under its name; the 30 points of "cal2" keep
// them apart, so that the line can be read.
TEST_F(CalendarRendererGuiTest, TheLineHasOneNumberPerDayAndAMarkPerWeek)
{
    ASSERT_EQ(Module("wand-a3", "Grossschrift"), "cal4");
    for (const Month& month : kMonths) {
        SCOPED_TRACE(Describe(month));
        const Drawing drawing = DrawPage(Layout("wand-a3"), "Grossschrift", month.year, month.month, {1, 1754, "cal2", nullptr});
        const wxRect& a = drawing.area;
        const wxRect& p = drawing.page;
        const int bottom = p.y + p.height;
        const int y0 = bottom + (a.y + a.height - drawing.u / 2 - bottom) / 2;
        // Inside the page, down to above the week numbers: the month name,
        // the digits and the upper part of the marks. The first mark ends
        // the month name.
        const int em = static_cast<int>(30 * drawing.scale * 96 / 72);
        const wxRect band(p.x + 1, y0, p.width - 2, em);
        int digits = 0, greyDigits = 0, marks = 0;
        for (int day = 1; day <= month.days; ++day) {
            digits += Digits(day);
            if (IsWeekend(WeekdayOf(month, day)) || HolidayOf(month, day) != 0)
                greyDigits += Digits(day);
            marks += OpensWeek(month, day);
        }
        const auto isMark = [&](const Piece& piece) {
            return piece.box.width <= 2 && piece.box.height >= band.height - 1;
        };
        std::vector<Piece> pieces = Pieces(drawing.picture, band);
        int first = band.GetRight();
        for (const Piece& piece : pieces) {
            if (isMark(piece))
                first = std::min(first, piece.box.x);
        }
        int foundMarks = 0, foundDigits = 0, foundGrey = 0, right = 0;
        for (const Piece& piece : pieces) {
            if (piece.box.x < first)
                continue;
            const bool mark = isMark(piece);
            foundMarks += mark;
            foundDigits += !mark;
            foundGrey += !mark && piece.darkest > 90;
            right = std::max(right, piece.box.GetRight());
        }
        EXPECT_EQ(foundMarks, marks);
        EXPECT_EQ(foundDigits, digits);
        EXPECT_EQ(foundGrey, greyDigits);
        EXPECT_NEAR(right, p.x + p.width - drawing.u / 2, em / 3);
    }
}

namespace {

// The desk calendar's grid on the lower page p: seven weekday columns from
// Monday and six week rows inside a margin of 2 cm.
struct Grid {
    Grid(const wxRect& page, int u)
        : u(u), x(page.x + 2 * u), y(page.y + 2 * u), width((page.width - 4 * u) / 7),
          height((page.height - 4 * u) / 6)
    {
    }
    wxRect Cell(int row, int column) const { return wxRect(x + column * width, y + row * height, width, height); }

    int u, x, y, width, height;
};

void CheckGrid(const Drawing& drawing, const wxRect& page, const Month& month)
{
    const Grid grid(page, drawing.u);
    const int u = drawing.u;
    const int firstColumn = (month.firstWeekday + 6) % 7;
    for (int day = 1; day <= month.days; ++day) {
        SCOPED_TRACE(day);
        const int row = (firstColumn + day - 1) / 7;
        const wxRect cell = grid.Cell(row, (firstColumn + day - 1) % 7);
        const int holiday = HolidayOf(month, day);
        // The whole country's holidays are red and named; the other states'
        // holidays are not marked.
        const Ink colour = IsWeekend(WeekdayOf(month, day)) || holiday == 2 ? Ink::kRed : Ink::kBlack;
        EXPECT_STREQ(NameOf(InkIn(drawing.picture, wxRect(cell.x + 2, cell.y + 2, cell.width / 3, u - 3))),
                     NameOf(colour));
        const wxRect below(cell.x + 2, cell.y + u + 1, cell.width - 4, cell.height - u - 3);
        // A long name may run on into the next cell.
        if (holiday == 2 || HolidayOf(month, day - 1) != 2) {
            EXPECT_EQ(InkIn(drawing.picture, below) == Ink::kRed, holiday == 2) << "the holiday's name";
        }
        EXPECT_NE(InkIn(drawing.picture, wxRect(cell.x - 1, cell.y + cell.height / 2, 3, 1)), Ink::kNone)
            << "the cell's outline";
    }
    // Before the first day the row has no cells; a month reaching a sixth
    // week fills the last row.
    const wxRect first = grid.Cell(0, 0);
    EXPECT_EQ(InkIn(drawing.picture, wxRect(first.x - 1, first.y + first.height / 2, 3, 1)) != Ink::kNone,
              firstColumn == 0);
    const bool sixWeeks = firstColumn + month.days > 35;
    const wxRect last = grid.Cell(5, 0);
    EXPECT_EQ(InkIn(drawing.picture, wxRect(last.x - 1, last.y + last.height / 2, 3, 1)) != Ink::kNone, sixWeeks);
}

}

// Each spread of the desk calendar: the upper page as it is, the lower page
// covered by the grid of its month; spread 0 shows the start month.
TEST_F(CalendarRendererGuiTest, TheGridPutsEachDayUnderItsWeekday)
{
    std::vector<Month> months(std::begin(kMonths), std::end(kMonths));
    months.push_back({2026, 1, 28, 0, {}}); // a February from a Sunday
    for (const Month& month : months) {
        SCOPED_TRACE(Describe(month));
        const auto root = DeskCalendar(month.year, month.month);
        ASSERT_EQ(root->GetLayoutVariant()->GetModule(), "cal8");
        FacingPages& spread = *root->GetSpread(0);
        const Drawing drawing = Draw("cal8", spread, 992, 1398);
        CheckGrid(drawing, spread.GetRightPage()->GetBounds(), month);
        const wxRect upper = spread.GetLeftPage()->GetBounds();
        EXPECT_EQ(InkIn(drawing.picture, wxRect(upper).Deflate(2)), Ink::kNone) << "the picture page stays";
    }
    // The second spread shows the month after the start month.
    const auto root = DeskCalendar(2026, 0);
    FacingPages& second = *root->GetSpread(1);
    const Drawing drawing = Draw("cal8", second, 992, 1398);
    CheckGrid(drawing, second.GetRightPage()->GetBounds(), months.back());
}

// On a single page the grid renderer draws the month only for an even page
// index (a lower page); an odd one (an upper page) keeps its own content.
TEST_F(CalendarRendererGuiTest, TheGridOnAPageOfOddIndexDrawsThePageOnly)
{
    const auto root = DeskCalendar(2026, 0);
    for (unsigned index : {1u, 2u}) {
        SCOPED_TRACE(index);
        BookPage& page = *root->GetPage(index - 1);
        ASSERT_EQ(root->GetPageIndex(&page), index);
        const Drawing drawing = Draw("cal8", page, 992, 699);
        EXPECT_EQ(InkIn(drawing.picture, wxRect(page.GetBounds()).Deflate(2)) != Ink::kNone, index == 2);
    }
}

namespace {

// The table under the wall calendar's page: 9 column units, 32 rows, from
// 1 cm inside the renderer's sides to 1 cm above its bottom.
struct Table {
    explicit Table(const Drawing& drawing)
        : u(drawing.u), left(drawing.area.x + u),
          top(drawing.page.y + drawing.page.height + u / 3 + 3 * u), width(drawing.area.width - 2 * u),
          bottom(drawing.area.y + drawing.area.height - u)
    {
    }
    int Column(int k) const { return left + static_cast<int>(std::lround(width * k / 9.0)); }
    int RowTop(int i) const { return top + static_cast<int>(std::lround((bottom - top) * i / 32.0)); }
    // The inside of a row between two columns, clear of the wavering lines.
    wxRect Inside(int row, int from, int to) const
    {
        const int margin = u / 6 + 1;
        return wxRect(Column(from) + margin, RowTop(row) + margin, Column(to) - Column(from) - 2 * margin,
                      RowTop(row + 1) - RowTop(row) - 2 * margin);
    }

    int u, left, top, width, bottom;
};

bool HasPixel(const wxImage& picture, const wxRect& rect, const std::function<bool(const wxColour&)>& test)
{
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            if (test(PixelAt(picture, x, y)))
                return true;
    return false;
}

}

TEST_F(CalendarRendererGuiTest, TheTableFillsOneRowPerDay)
{
    const auto layout = TableLayout();
    const auto reddish = [](const wxColour& c) { return c.Red() > c.Blue() + 40; };
    const auto bluish = [](const wxColour& c) { return c.Blue() > c.Red() + 40; };
    for (const Month& month : kMonths) {
        SCOPED_TRACE(Describe(month));
        const Drawing drawing =
            DrawPage(*layout, "Tabelle", month.year, month.month);
        const Table table(drawing);
        for (int row = 0; row < 32; ++row) {
            SCOPED_TRACE(row);
            const int day = row;
            const bool used = day >= 1 && day <= month.days;
            const wxRect number = table.Inside(row, 0, 1);
            EXPECT_EQ(InkIn(drawing.picture, number) != Ink::kNone, used) << "the day";
            // The third and fourth column stay empty.
            EXPECT_EQ(InkIn(drawing.picture, table.Inside(row, 3, 5)), Ink::kNone);
            EXPECT_EQ(InkIn(drawing.picture, table.Inside(row, 5, 7)), Ink::kNone);
            if (!used)
                continue;
            const bool marked = IsWeekend(WeekdayOf(month, day)) || HolidayOf(month, day) != 0;
            EXPECT_EQ(HasPixel(drawing.picture, number, reddish), marked) << "dark red, else dark blue";
            EXPECT_EQ(HasPixel(drawing.picture, number, bluish), !marked);
            EXPECT_EQ(InkIn(drawing.picture, table.Inside(row, 1, 3)) != Ink::kNone, OpensWeek(month, day))
                << "the week number";
            EXPECT_EQ(HasPixel(drawing.picture, table.Inside(row, 7, 9), reddish), HolidayOf(month, day) != 0)
                << "the holiday's name";
        }
        // The last rule lies 1 cm above the bottom, and nothing below it.
        const int middle = table.Column(4);
        EXPECT_NE(InkIn(drawing.picture, wxRect(middle, table.bottom - table.u / 5, 1, 2 * table.u / 5)),
                  Ink::kNone);
        EXPECT_EQ(InkIn(drawing.picture, wxRect(middle, table.bottom + table.u / 4, 1, 3 * table.u / 4 - 3)),
                  Ink::kNone);
    }
}
