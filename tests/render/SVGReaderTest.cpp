/*
 * Tests the SVG reader behind AGGPathRenderer: path tokens and commands, colours and painting
 * attributes with group inheritance, transforms, basic elements, structural errors and how bounds
 * are chosen. A broken document makes Load return nothing, and the reader throws
 * agg::svg::exception. Failure captures that exception's message, so each test can check both the
 * result and the message.
 */
#include "SVGTestSupport.h"
#include "render/SVGException.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const unsigned kMove = agg::path_cmd_move_to;
const unsigned kLine = agg::path_cmd_line_to;
// A close is stored as an end-of-polygon command carrying the close flag.
const unsigned kClose = agg::path_cmd_end_poly | agg::path_flags_close;

// Commands are compared exactly, and coordinates within 1e-9 only for vertex entries, so close
// entries may carry any coordinates.
void ExpectVertices(const AGGPathRenderer& graphic, const std::vector<StoredVertex>& expected)
{
    const std::vector<StoredVertex> actual = Vertices(graphic);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].command, expected[i].command) << "vertex " << i;
        if (agg::is_vertex(expected[i].command)) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "vertex " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "vertex " << i;
        }
    }
}

// The message the reader throws for a document.
std::string Failure(const std::string& svg)
{
    AGGPathRenderer graphic;
    try {
        graphic.Load(svg.data(), static_cast<int>(svg.size()));
    } catch (const agg::svg::exception& e) {
        return e.what();
    }
    return std::string();
}

}

TEST(SVGReaderTest, MovesAfterMoveStayMoves)
{
    auto graphic = LoadPath("M 10 10 20 20");
    ASSERT_TRUE(graphic);
    // The second pair after M stays a move rather than becoming a line.
    ExpectVertices(*graphic, {{kMove, 10, 10}, {kMove, 20, 20}});
}

TEST(SVGReaderTest, DrawingAfterCloseStartsAtTheSubpathStart)
{
    auto graphic = LoadPath("M10,10 L20,20 z l 5 5");
    ASSERT_TRUE(graphic);
    // After z the relative l starts from the subpath start (10, 10), so the reader emits a new
    // move there before the line to (15, 15).
    ExpectVertices(*graphic, {{kMove, 10, 10}, {kLine, 20, 20}, {kClose, 0, 0}, {kMove, 10, 10}, {kLine, 15, 15}});

    // A relative m after z is also taken from the start: 10 + 5 gives (15, 15).
    graphic = LoadPath("m 10 10 l 1 0 z m 5 5 l 1 0");
    ASSERT_TRUE(graphic);
    ExpectVertices(*graphic,
                   {{kMove, 10, 10}, {kLine, 11, 10}, {kClose, 0, 0}, {kMove, 15, 15}, {kLine, 16, 15}});
}

TEST(SVGReaderTest, ReadsEveryPathCommand)
{
    // L-1-1 needs no separator, because each minus starts a new number.
    auto graphic = LoadPath("M0,0 H10 V10 h-5 v-2 C1,2 3,4 5,6 S9,10 11,12 Q1,1 2,2 T4,4 c1,1 2,2 3,3 q1,0 2,0 "
                            "s1,1 2,2 t1,1 L-1-1");
    ASSERT_TRUE(graphic);
    const unsigned c3 = agg::path_cmd_curve3;
    const unsigned c4 = agg::path_cmd_curve4;
    // H10 and V10 give (10, 0) and (10, 10), then h-5 and v-2 give (5, 10) and (5, 8); the closing
    // t1,1 ends at (11 + 1, 9 + 1) = (12, 10), which equals its reflected control point, so both
    // entries match.
    ExpectVertices(*graphic, {
                                 {kMove, 0, 0}, {kLine, 10, 0}, {kLine, 10, 10}, {kLine, 5, 10}, {kLine, 5, 8},
                                 {c4, 1, 2}, {c4, 3, 4}, {c4, 5, 6},
                                 // S reflects (3, 4) about (5, 6).
                                 {c4, 7, 8}, {c4, 9, 10}, {c4, 11, 12},
                                 {c3, 1, 1}, {c3, 2, 2},
                                 // T reflects (1, 1) about (2, 2).
                                 {c3, 3, 3}, {c3, 4, 4},
                                 // c: every point relative to (4, 4).
                                 {c4, 5, 5}, {c4, 6, 6}, {c4, 7, 7},
                                 {c3, 8, 7}, {c3, 9, 7},
                                 // s after q: the vertex before is a curve, reflect (8, 7) about (9, 7).
                                 {c4, 10, 7}, {c4, 10, 8}, {c4, 11, 9},
                                 // t after s: the vertex before is a curve, reflect (10, 8) about (11, 9).
                                 {c3, 12, 10}, {c3, 12, 10},
                                 {kLine, -1, -1},
                             });
}

TEST(SVGReaderTest, NumbersFollowTheTokenRules)
{
    // 1.5.5 is the one number 1.5; a sign after an exponent letter belongs to
    // the number, any other sign starts the next one.
    auto graphic = LoadPath("M1e-2 1E+3 L1.5.5 7 L10-5");
    ASSERT_TRUE(graphic);
    ExpectVertices(*graphic, {{kMove, 0.01, 1000}, {kLine, 1.5, 7}, {kLine, 10, -5}});
}

TEST(SVGReaderTest, BrokenPathDataFailsTheGraphic)
{
    // Only the start of each message is compared with the expected text.
    const struct {
        const char* data;
        const char* message;
    } cases[] = {
        {"M 10", "parse_path: Unexpected end of path"},
        {"M 10 L 5 5", "parse_path: Command M: bad or missing parameters"},
        {"M 10 10 L", "parse_path: Unexpected end of path"},
        {"M 0 0 A 5 5 0 0 1 10 10", "parse_path: Command A: NOT IMPLEMENTED YET"},
        {"M 0 0 F 1 1", "parse_path: Invalid Command F"},
        {"10 10", "parse_path: Invalid Command "},
        {"M 0 0 L 1 # 2", "path_tokenizer::next : Invalid Character #"},
        {"M 0 0 L 1e400 2", "parse_number: Invalid number"},
    };
    // Numbers with no command before them, as in "10 10", are reported as an invalid command with
    // an empty name, and 1e400 overflows a double and is refused.
    for (const auto& c : cases) {
        EXPECT_FALSE(LoadPath(c.data)) << c.data;
        EXPECT_EQ(Failure(std::string("<svg><path d=\"") + c.data + "\"/></svg>").substr(0, strlen(c.message)),
                  c.message)
            << c.data;
    }
}

TEST(SVGReaderTest, UnclosedPathsAreKeptOpen)
{
    auto graphic = LoadPath("M0,0 L10,0 L10,10");
    ASSERT_TRUE(graphic);
    // No close is added when the path ends without z.
    ExpectVertices(*graphic, {{kMove, 0, 0}, {kLine, 10, 0}, {kLine, 10, 10}});
}

TEST(SVGReaderTest, ColoursAndStyles)
{
    const struct {
        const char* attributes;
        bool loads;
        unsigned char r, g, b, a;
    } cases[] = {
        {"style=\"fill:red\"", true, 255, 0, 0, 255},
        {"style=\"fill:Red\"", false, 0, 0, 0, 0},
        {"fill=\"rgb(255,0,0)\"", false, 0, 0, 0, 0},
        {"fill=\"#abc\"", true, 0, 0x0a, 0xbc, 255},
        {"fill=\"#FF000a\"", true, 255, 0, 10, 255},
        {"fill=\"  lightgoldenrodyellow\"", true, 250, 250, 210, 255},
        {"fill=\"zzzzzzzzzzz\"", true, 0, 0, 0, 0},
        {"style=\" stroke : none ;fill :  navy ; fill-opacity: 0.5 ;\"", true, 0, 0, 128, 128},
        {"fill-opacity=\"2\" fill=\"teal\"", true, 0, 128, 128, 255},
        {"fill=\"teal\" fill-opacity=\"-1\"", true, 0, 128, 128, 0},
        {"fill=\"teal\" fill-opacity=\"0.25\"", true, 0, 128, 128, 64},
        {"style=\"style:fill:red\"", true, 0, 0, 0, 255},
    };
    // Colour names are case-sensitive and rgb() is refused; "#abc" is read as the number 0xabc
    // with no digits doubled; leading spaces are skipped; fill-opacity is clamped to 0–1 and
    // scaled by 255, so 0.25 gives 63.75, rounded to 64, and 0.5 gives 128.
    for (const auto& c : cases) {
        auto graphic = Load(std::string("<svg><path d=\"M0 0 L1 1\" ") + c.attributes + "/></svg>");
        ASSERT_EQ(bool(graphic), c.loads) << c.attributes;
        if (!graphic)
            continue;
        // In "style:fill:red" the key is the unknown property style, so the default opaque black
        // fill stays.
        const agg::rgba8 fill = graphic->GetPaths().at(0).fillColour;
        EXPECT_EQ(fill.r, c.r) << c.attributes;
        EXPECT_EQ(fill.g, c.g) << c.attributes;
        EXPECT_EQ(fill.b, c.b) << c.attributes;
        EXPECT_EQ(fill.a, c.a) << c.attributes;
    }
}

TEST(SVGReaderTest, HugeColourNameFailsWithTheWholeNameInTheMessage)
{
    // Ten thousand letters check that the whole name reaches the message.
    const std::string name(10000, 'q');
    const std::string svg = "<svg><path d=\"M0 0 L1 1\" fill=\"" + name + "\"/></svg>";
    EXPECT_FALSE(Load(svg));
    EXPECT_EQ(Failure(svg), "parse_color: Invalid color name '" + name + "'");
}

TEST(SVGReaderTest, PaintingAttributesAndInheritance)
{
    auto graphic = Load("<svg><g stroke=\"blue\" stroke-width=\"3\" stroke-linejoin=\"round\" "
                        "stroke-linecap=\"square\" stroke-miterlimit=\"7\" stroke-opacity=\"0.5\">"
                        "<path d=\"M0 0 L1 1\" stroke-linejoin=\"weird\" fill=\"none\"/></g>"
                        "<path d=\"M0 0 L1 1\" stroke-linecap=\"round\" stroke-linejoin=\"bevel\"/></svg>");
    ASSERT_TRUE(graphic);
    ASSERT_EQ(graphic->GetPaths().size(), 2u);
    // The inner path takes each stroke setting from its group; stroke-opacity 0.5 gives alpha 128,
    // and the unknown join "weird" leaves the group's round join in place.
    const PathAttributes& inner = graphic->GetPaths()[0];
    EXPECT_TRUE(inner.stroke);
    EXPECT_FALSE(inner.fill);
    EXPECT_EQ(inner.strokeColour.b, 255);
    EXPECT_EQ(inner.strokeColour.a, 128);
    EXPECT_DOUBLE_EQ(inner.strokeWidth, 3);
    EXPECT_EQ(inner.lineJoin, 2);
    EXPECT_EQ(inner.lineCap, 1);
    EXPECT_DOUBLE_EQ(inner.miterLimit, 7);
    // Outside the group the initial attributes hold again.
    const PathAttributes& outer = graphic->GetPaths()[1];
    EXPECT_FALSE(outer.stroke);
    EXPECT_TRUE(outer.fill);
    EXPECT_EQ(outer.fillColour.a, 255);
    EXPECT_DOUBLE_EQ(outer.strokeWidth, 1);
    EXPECT_DOUBLE_EQ(outer.miterLimit, 4);
    // Cap and join are this path's own round and bevel, while width 1, miter limit 4 and fill are
    // the starting values.
    EXPECT_EQ(outer.lineCap, 2);
    EXPECT_EQ(outer.lineJoin, 3);
    EXPECT_FALSE(outer.evenOdd);
}

TEST(SVGReaderTest, TransformsActInnermostAndRightmostFirst)
{
    auto graphic = Load("<svg><g transform=\"translate(100 0)\"><path d=\"M0 0\" transform=\"scale(2) rotate(90)\"/>"
                        "</g><path d=\"M0 0\" transform=\"translate(10-5)\"/>"
                        "<path d=\"M0 0\" transform=\"rotate(90 10 10) skewX(45)\"/>"
                        "<path d=\"M0 0\" transform=\"foo matrix(1,2,3,4,5,6) scale(3)\"/></svg>");
    // The leading "foo" in the last transform is skipped, and the transforms after it still apply.
    ASSERT_TRUE(graphic);
    const auto apply = [&](size_t path, double x, double y) {
        graphic->GetPaths().at(path).transform.transform(&x, &y);
        return std::make_pair(x, y);
    };
    // (1, 0) rotates to (0, 1), scales to (0, 2), moves to (100, 2).
    auto p = apply(0, 1, 0);
    EXPECT_NEAR(p.first, 100, 1e-9);
    EXPECT_NEAR(p.second, 2, 1e-9);
    // translate(10-5) has the single argument 10.
    p = apply(1, 0, 0);
    EXPECT_NEAR(p.first, 10, 1e-9);
    EXPECT_NEAR(p.second, 0, 1e-9);
    // skewX(45) moves (0, 10) to (10, 10), the turn about (10, 10) keeps it.
    p = apply(2, 0, 10);
    EXPECT_NEAR(p.first, 10, 1e-9);
    EXPECT_NEAR(p.second, 10, 1e-9);
    // (1, 1) scales to (3, 3), then (1·3 + 3·3 + 5, 2·3 + 4·3 + 6).
    p = apply(3, 1, 1);
    EXPECT_NEAR(p.first, 17, 1e-9);
    EXPECT_NEAR(p.second, 24, 1e-9);
}

TEST(SVGReaderTest, BrokenTransformsFailTheGraphic)
{
    const struct {
        const char* transform;
        const char* message;
    } cases[] = {
        {"matrix(1 2 3)", "parse_matrix: Invalid number of arguments"},
        {"rotate(1 2)", "parse_rotate: Invalid number of arguments"},
        {"translate(1 2 3)", "parse_transform_args: Too many arguments"},
        {"scale(2", "parse_transform_args: Invalid syntax"},
        {"skewX 45", "parse_transform_args: Invalid syntax"},
        {"scale(1e400)", "parse_number: Invalid number"},
    };
    // These messages must match in full; an unclosed "scale(2" and "skewX 45" without parentheses
    // both count as syntax errors.
    for (const auto& c : cases) {
        const std::string svg = std::string("<svg><path d=\"M0 0\" transform=\"") + c.transform + "\"/></svg>";
        EXPECT_FALSE(Load(svg)) << c.transform;
        EXPECT_EQ(Failure(svg), c.message) << c.transform;
    }
}

TEST(SVGReaderTest, RectLineAndPolygons)
{
    auto graphic = Load("<svg><rect x=\"1\" y=\"2\" width=\"0\" height=\"5\"/><rect x=\"1\" y=\"2\" width=\"3\" "
                        "height=\"4\" rx=\"9\"/><line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>"
                        "<polyline points=\"0,0 1,1 2,0\"/><polygon points=\"5 5,6 6\"/></svg>");
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->GetPaths().size(), 5u);
    // The zero-width rect counts as a path but adds no vertices, and rx leaves square corners; the
    // polyline stays open while the polygon is closed.
    ExpectVertices(*graphic, {{kMove, 1, 2}, {kLine, 4, 2}, {kLine, 4, 6}, {kLine, 1, 6}, {kClose, 0, 0},
                              {kMove, 1, 2}, {kLine, 3, 4},
                              {kMove, 0, 0}, {kLine, 1, 1}, {kLine, 2, 0},
                              {kMove, 5, 5}, {kLine, 6, 6}, {kClose, 0, 0}});

    const struct {
        const char* element;
        const char* message;
    } cases[] = {
        {"<rect width=\"-5\" height=\"5\"/>", "parse_rect: Invalid width: -5.000000"},
        {"<rect width=\"5\" height=\"-5\"/>", "parse_rect: Invalid height: -5.000000"},
        {"<polygon points=\"1\"/>", "parse_poly: Too few coordinates"},
        {"<polyline points=\"1 2 3\"/>", "parse_poly: Odd number of coordinates"},
        {"<line x1=\"nan\"/>", "parse_number: Invalid number"},
    };
    // The message prints the bad width or height with six decimals, and "nan" is refused as a
    // number.
    for (const auto& c : cases) {
        const std::string svg = std::string("<svg>") + c.element + "</svg>";
        EXPECT_FALSE(Load(svg)) << c.element;
        EXPECT_EQ(Failure(svg), c.message) << c.element;
    }
}

TEST(SVGReaderTest, UnknownElementsAreSkippedButTheirContentRead)
{
    auto graphic = Load("<svg xmlns=\"http://www.w3.org/2000/svg\"><title>Sonne</title><circle r=\"5\"/>"
                        "<ellipse rx=\"3\" ry=\"4\"/><defs><path d=\"M1 1 L2 2\"/></defs>"
                        "<foo><bar><rect width=\"1\" height=\"1\"/></bar></foo><text>Hallo</text></svg>");
    ASSERT_TRUE(graphic);
    // Only the path inside defs and the rect inside the unknown foo and bar count; circle,
    // ellipse, title and text are skipped without failing.
    EXPECT_EQ(graphic->GetPaths().size(), 2u);
}

TEST(SVGReaderTest, StructuralErrorsFailTheGraphic)
{
    EXPECT_FALSE(Load("<svg><path d=\"M0 0\"><path d=\"M1 1\"/></path></svg>"));
    EXPECT_EQ(Failure("<svg><path><path/></path></svg>"), "start_element: Nested path");
    EXPECT_FALSE(Load("<svg><g></svg>"));
    EXPECT_EQ(Failure("<svg>\n<g></svg>"), "mismatched tag at line 2\n");
    EXPECT_FALSE(Load(""));
    EXPECT_FALSE(Load("not xml at all"));
    // A null buffer or a negative length fails rather than being read.
    EXPECT_FALSE(LoadSVG(nullptr, 5));
    EXPECT_FALSE(LoadSVG("<svg/>", -1));
    // The viewBox goes through the transform argument reader, so a fifth number gives that
    // reader's message.
    EXPECT_EQ(Failure("<svg viewBox=\"0 0 1 2 3\"/>"), "parse_transform_args: Too many arguments");
}

TEST(SVGReaderTest, DeeplyNestedGroupsLoad)
{
    const int depth = 100000;
    std::string svg = "<svg>";
    for (int i = 0; i < depth; ++i)
        svg += "<g transform=\"translate(1)\">";
    svg += "<path d=\"M0 0 L1 0 L0 1 z\"/>";
    for (int i = 0; i < depth; ++i)
        svg += "</g>";
    svg += "</svg>";
    auto graphic = Load(svg);
    ASSERT_TRUE(graphic);
    // Each of the 100000 groups adds translate(1), so the path's left bound is 100000.
    EXPECT_DOUBLE_EQ(graphic->GetX1(), depth);
}

TEST(SVGReaderTest, BoundsFromViewBoxOrVertices)
{
    const struct {
        const char* viewBox;
        double x1, y1, x2, y2;
    } cases[] = {
        {"0 0 100 50", 0, 0, 100, 50},
        {"10,10,80,80", 10, 10, 90, 90},
        // Three numbers or a zero size fall back to the vertex bounds.
        {"0 0 100", -5, 2, 30, 40},
        {"0 0 0 50", -5, 2, 30, 40},
    };
    // For a viewBox x2 is x + width, so "10,10,80,80" gives 90; the fallback bounds include the
    // curve's control points, x from −5 to 30 and y from 2 to 40.
    for (const auto& c : cases) {
        auto graphic = Load(std::string("<svg viewBox=\"") + c.viewBox +
                            "\"><path d=\"M-5 2 C30 2 0 40 10 10\"/></svg>");
        ASSERT_TRUE(graphic) << c.viewBox;
        EXPECT_DOUBLE_EQ(graphic->GetX1(), c.x1) << c.viewBox;
        EXPECT_DOUBLE_EQ(graphic->GetY1(), c.y1) << c.viewBox;
        EXPECT_DOUBLE_EQ(graphic->GetX2(), c.x2) << c.viewBox;
        EXPECT_DOUBLE_EQ(graphic->GetY2(), c.y2) << c.viewBox;
    }
    // Vertex bounds follow each path's own transform.
    auto graphic = Load("<svg><path d=\"M0 0 L10 10\" transform=\"scale(2)\"/><path d=\"M-1 0\"/></svg>");
    ASSERT_TRUE(graphic);
    // The first path scales to (20, 20) and the second sits at x −1, so the bounds run from −1 to
    // 20.
    EXPECT_DOUBLE_EQ(graphic->GetX1(), -1);
    EXPECT_DOUBLE_EQ(graphic->GetX2(), 20);
    EXPECT_DOUBLE_EQ(graphic->GetY2(), 20);
    // Nothing drawn: (1, 1, 0, 0).
    graphic = Load("<svg/>");
    ASSERT_TRUE(graphic);
    EXPECT_DOUBLE_EQ(graphic->GetX1(), 1);
    EXPECT_DOUBLE_EQ(graphic->GetY1(), 1);
    EXPECT_DOUBLE_EQ(graphic->GetX2(), 0);
    EXPECT_DOUBLE_EQ(graphic->GetY2(), 0);
}
