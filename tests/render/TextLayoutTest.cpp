// Line breaking against a hand-made table: every character 10 wide, every
// line 20 high.
#include "MeasuringContext.h"

#include "render/LineBuilder.h"
#include "render/LineList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct ExpectedLine
{
    const char* text;
    bool paragraphEnd;
};

std::unique_ptr<LineList> Wrap(const wxString& text, int width, int percent = 100)
{
    MeasuringContext context(10);
    return std::unique_ptr<LineList>(WrapText(text, context, width, percent));
}

}

TEST(TextLayoutTest, BreaksLinesAsTheTableSays)
{
    const struct
    {
        const char* text;
        int width;
        std::vector<ExpectedLine> lines;
    } cases[] = {
        {"alpha beta", 70, {{"alpha", false}, {"beta", true}}},
        {"alpha beta", 55, {{"alpha", false}, {"beta", true}}},
        {"alpha beta", 100, {{"alpha beta", true}}},
        {"well-known", 60, {{"well-", false}, {"known", true}}},
        {"well-known", 100, {{"well-known", true}}},
        {"one two-three four", 80, {{"one two-", false}, {"three", false}, {"four", true}}},
        {"a  b", 0, {{"a  b", true}}},
        {"a  b", 30, {{"a", false}, {"b", true}}},
        {"a  b c", 60, {{"a  b c", true}}},
        {"supercalifragilistic is long", 50, {{"supercalifragilistic", false}, {"is", false}, {"long", true}}},
        {"a\n\nb", 100, {{"a", true}, {"", true}, {"b", true}}},
        {"first line\nsecond", 60, {{"first", false}, {"line", true}, {"second", true}}},
        {"x-", 100, {{"x-", true}}},
        {" a", 100, {{" a", true}}},
        {"text\n", 100, {{"text", true}, {"", true}}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<LineList> lines = Wrap(c.text, c.width);
        ASSERT_EQ(lines->GetCount(), c.lines.size()) << c.text << " at " << c.width;
        size_t i = 0;
        for (const TextLine* line : *lines) {
            EXPECT_EQ(line->text, c.lines[i].text) << c.text << " line " << i;
            EXPECT_EQ(line->paragraphEnd, c.lines[i].paragraphEnd) << c.text << " line " << i;
            EXPECT_EQ(line->width, 10 * static_cast<int>(line->text.length()));
            EXPECT_EQ(line->height, 20);
            ++i;
        }
    }
}

TEST(TextLayoutTest, SpacingFollowsTheLineHeightPercentage)
{
    const std::unique_ptr<LineList> lines = Wrap("one\ntwo\nthree", 0, 80);
    EXPECT_EQ(lines->GetSpacing(), -4);
    EXPECT_EQ(lines->GetExtent(), wxSize(50, 52));
    // After the second line the height (36) exceeds 30; that line still counts.
    EXPECT_EQ(lines->GetExtentWithin(30), wxSize(30, 36));
    EXPECT_EQ(lines->GetExtentWithin(20), wxSize(30, 36));
    EXPECT_EQ(lines->GetExtentWithin(19), wxSize(30, 20));
    EXPECT_EQ(Wrap("a\nb", 0, 150)->GetSpacing(), 10);
    EXPECT_EQ(LineList().GetExtent(), wxSize(0, 0));
}

TEST(TextLayoutTest, MeasuresOnlyWhereALineMayBreak)
{
    // " -" first and every finished line last; between them one measure for
    // each word that follows another on its line (with the space before it)
    // and for each space that no word follows. A first word, and any text
    // without a width, is never measured on its own.
    const struct
    {
        const char* text;
        int width;
        int measures;
    } cases[] = {
        {"eins zwei drei vier", 1000, 1 + 3 + 1},
        {"eins zwei drei vier", 0, 1 + 1},
        {"eins zwei drei vier", 50, 1 + 3 + 4},
        {"a  b", 30, 1 + 2 + 2},
        {"well-known", 100, 1 + 1 + 1},
        {"", 100, 1 + 0},
    };
    for (const auto& c : cases) {
        MeasuringContext context(10);
        std::unique_ptr<LineList> lines(WrapText(c.text, context, c.width, 100));
        EXPECT_EQ(context.measures, c.measures) << c.text << " at " << c.width;
    }
}
