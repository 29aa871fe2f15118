/*
 * Checks that SVG numbers are read with a decimal point while the process runs under a German
 * numeric locale. Loading must neither change the process locale nor disturb number parsing in
 * another thread. Both tests are skipped where that locale is not installed.
 */
#include "SVGTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Switches the whole process to German numbers (decimal comma), as the
// program's own locale does, and back to "C" afterwards.
class GermanProcessLocale
{
public:
    // setlocale returns null when the locale is missing, which lets the tests skip instead of
    // failing.
    GermanProcessLocale() { m_ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr; }
    ~GermanProcessLocale() { std::setlocale(LC_NUMERIC, "C"); }
    bool IsOk() const { return m_ok; }

private:
    bool m_ok;
};

const char* kSvg = "<svg viewBox=\"0 0 10.5 2.25\"><path d=\"M0.5,0.25 L1.75,1.5\" stroke-width=\"2.5\" "
                   "transform=\"scale(1.5)\"/></svg>";

}

TEST(SVGLocaleTest, ReadsDecimalPointsUnderAGermanLocale)
{
    GermanProcessLocale german;
    if (!german.IsOk())
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    // Confirms the locale is active: strtod stops at the point and reads only 1.
    ASSERT_DOUBLE_EQ(std::strtod("1.5", nullptr), 1.0) << "the German locale reads a comma";

    auto graphic = Load(kSvg);
    ASSERT_TRUE(graphic);
    EXPECT_DOUBLE_EQ(graphic->GetX2(), 10.5);
    EXPECT_DOUBLE_EQ(graphic->GetY2(), 2.25);
    EXPECT_DOUBLE_EQ(graphic->GetPaths().at(0).strokeWidth, 2.5);
    EXPECT_DOUBLE_EQ(graphic->GetPaths().at(0).transform.sx, 1.5);
    const std::vector<StoredVertex> vertices = Vertices(*graphic);
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(vertices[1].x, 1.75);
    // The process keeps its locale.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.UTF-8");
}

TEST(SVGLocaleTest, OtherThreadsKeepTheirNumbersWhileGraphicsLoad)
{
    GermanProcessLocale german;
    if (!german.IsOk())
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!done) {
            // Under the German locale "1,5" is 1.5; a load that switched the process locale, even
            // briefly, would make it read 1.
            if (std::strtod("1,5", nullptr) != 1.5)
                ++wrong;
            ++reads;
        }
    });
    // Many loads make a locale switch during loading likely to be caught by the reader thread.
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(Load(kSvg));
    done = true;
    reader.join();
    // reads > 0 shows that the reader thread ran during the loads.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(wrong, 0);
}
