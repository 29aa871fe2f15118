/*
 * Checks that ScopedLocale switches one locale category of the calling thread for the guard's
 * scope and then puts the previous setting back. Each test first gives the thread a German numeric
 * locale through GermanNumbers, where a comma is the decimal separator, so whether strtod reads
 * "1,5" as 1.5 or 1.0 shows which setting is active. Tests skip when that locale is not installed.
 */
#include "foundation/ScopedLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <thread>

namespace {
// Sets the calling thread's numeric locale to German (decimal comma) for the
// life of the object; skips when the locale is not generated.
class GermanNumbers
{
public:
    GermanNumbers()
    {
        // newlocale returns null when the locale is not generated; IsOk then reports false and the
        // destructor has nothing to undo.
        m_locale = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
        if (m_locale)
            m_previous = uselocale(m_locale);
    }
    ~GermanNumbers()
    {
        if (m_locale) {
            // The previous locale is put back before the German one is freed, so the thread never
            // keeps a freed locale in use.
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    bool IsOk() const { return m_locale != nullptr; }

private:
    locale_t m_locale = nullptr;
    locale_t m_previous = nullptr;
};

double Parse(const char* text)
{
    // strtod follows the thread's current LC_NUMERIC and stops at the first character it cannot
    // read: under "C", "1,5" yields 1.0.
    return std::strtod(text, nullptr);
}
}

TEST(ScopedLocaleTest, SwitchesToCAndRestoresThePreviousLocale)
{
    GermanNumbers german;
    if (!german.IsOk())
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    EXPECT_DOUBLE_EQ(Parse("1,5"), 1.5);
    // LC_ALL as well: every category switched leaves nothing behind.
    for (int category : {LC_NUMERIC, LC_ALL}) {
        SCOPED_TRACE(category);
        {
            ScopedLocale guard(category, "C");
            EXPECT_DOUBLE_EQ(Parse("1.5"), 1.5);
            EXPECT_DOUBLE_EQ(Parse("1,5"), 1.0);
        }
        EXPECT_DOUBLE_EQ(Parse("1,5"), 1.5);
    }
}

TEST(ScopedLocaleTest, OtherThreadsKeepTheirLocale)
{
    GermanNumbers german;
    if (!german.IsOk())
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    ScopedLocale guard(LC_NUMERIC, "C");
    double parsedElsewhere = 0;
    // uselocale settings belong to one thread, so the other thread sets German for itself and must
    // read "2,25" as 2.25 while the main thread's "C" guard is active.
    std::thread other([&parsedElsewhere] {
        GermanNumbers alsoGerman;
        parsedElsewhere = Parse("2,25");
    });
    other.join();
    EXPECT_DOUBLE_EQ(parsedElsewhere, 2.25);
    EXPECT_DOUBLE_EQ(Parse("2.25"), 2.25);
}

TEST(ScopedLocaleTest, UnknownLocaleChangesNothing)
{
    GermanNumbers german;
    if (!german.IsOk())
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    {
        // An unknown locale name must leave the German setting in place, both inside the guard's
        // scope and after it.
        ScopedLocale guard(LC_NUMERIC, "xx_NOWHERE");
        EXPECT_DOUBLE_EQ(Parse("1,5"), 1.5);
    }
    EXPECT_DOUBLE_EQ(Parse("1,5"), 1.5);
}
