/*
 * Tests the online checks against a local web server: the update check with its question to the
 * user, coupon queries and their caching, downloads of the price list and template index, and when
 * a check is due. The fixture prepares a program folder and routes web requests through
 * DownloadNow. Each scenario is a member function that returns bool, collects its failures in
 * Findings, and is run in a fresh process by the TEST_F bodies.
 */
#include "catalogue/CouponCheck.h"
#include "catalogue/CouponList.h"
#include "catalogue/OnlineChecks.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/WebRequest.h"
#include "foundation/URL.h"

#include "support/DownloadNow.h"
#include "support/FreshProcess.h"
#include "support/NoSystemProxy.h"
#include "support/TempDir.h"
#include "support/TenantProgramFolder.h"
#include "support/TestPaths.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/time.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
// Collects what went wrong in a check that runs in a fresh process, whose
// standard error the test shows when it fails.
class Findings
{
public:
    // Records a failure without stopping, so one run reports every failing case. The stderr line
    // names the case.
    void Expect(bool condition, const std::string& what)
    {
        if (!condition) {
            std::fprintf(stderr, "failed: %s\n", what.c_str());
            m_ok = false;
        }
    }
    bool Ok() const { return m_ok; }

private:
    bool m_ok = true;
};

// A started program's folder: a resource archive whose tenant (900) names the
// stand-in's services, the build's installed update list and the files it
// lists (present is enough: their contents are not compared).
class OnlineChecksTest : public testing::Test
{
protected:
    // Clears the request runner so that requests made after this test do not go through
    // DownloadNow.
    ~OnlineChecksTest() override { SetWebRequestRunner({}); }

    // The runner is installed only after the folder is ready. Callers record a false return as a
    // finding.
    bool EnterProgramFolder()
    {
        if (!EnterTenantProgramFolder(m_server, m_program, "files/preise.xml"))
            return false;
        SetWebRequestRunner(DownloadNow);
        return true;
    }

    bool UpdateScenarios();
    bool CouponAnswers();
    bool DocumentsAreFetched();

    NoSystemProxy m_noProxy;
    WebServer m_server;
    TempDir m_program;
};

bool OnlineChecksTest::UpdateScenarios()
{
    Findings findings;
    findings.Expect(EnterProgramFolder(), "program folder");
    // Each case gives the server scenario, whether the installed update.xml is present, the user's
    // answer, whether the user must be asked, and whether a path must be returned. "mandatory"
    // updates without asking, while "missing-file" asks and updates.
    const struct
    {
        const char* scenario;
        bool installedListThere;
        bool answer; // what the user says when asked
        bool asked;
        bool update;
    } cases[] = {
        {"same", true, true, false, false},          {"newer", true, false, true, false},
        {"newer", true, true, true, true},           {"mandatory", true, false, false, true},
        {"missing-file", true, true, true, true},    {"other-platform", true, true, false, false},
        {"malformed", true, true, false, false},     {"same", false, false, true, false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.scenario) + (c.installedListThere ? "" : " without installed list");
        // Only the last case removes the installed list, so all earlier cases still find it.
        if (!c.installedListThere)
            wxRemoveFile("update.xml");
        findings.Expect(m_server.ChooseScenario(std::string("update=") + c.scenario), what + ": scenario");
        UserPrefs prefs;
        // A last-update time of 5 lies long before now, so a renewed value must be at least the
        // time taken just before the check.
        prefs.SetLastUpdate(5);
        bool asked = false;
        wxString description;
        const long long before = wxGetLocalTime();
        const wxString path = CheckForUpdate(prefs, [&](const wxString& text) {
            asked = true;
            description = text;
            return c.answer;
        });
        findings.Expect(asked == c.asked, what + ": asked");
        findings.Expect(!asked || description.Contains("Lorvanta-Designer"), what + ": description");
        findings.Expect(path.empty() != c.update, what + ": update path");
        findings.Expect(path.empty() || ReadWholeFile(path).find("<Updates>") != std::string::npos,
                        what + ": the path holds the list");
        findings.Expect(prefs.GetLastUpdate() >= before, what + ": last update renewed");
        if (!path.empty())
            wxRemoveFile(path);
    }

    // Without a runner no download succeeds, so no path comes back and the last-update time stays
    // 5.
    SetWebRequestRunner({});
    UserPrefs prefs;
    prefs.SetLastUpdate(5);
    findings.Expect(CheckForUpdate(prefs, [](const wxString&) { return true; }).empty(), "failed download");
    findings.Expect(prefs.GetLastUpdate() == 5, "failed download keeps the last update");
    return findings.Ok();
}

bool OnlineChecksTest::CouponAnswers()
{
    Findings findings;
    findings.Expect(EnterProgramFolder(), "program folder");
    // "cached" means the answer is kept, so the server sees one request over both rounds. FEHLER
    // is not kept and is requested again in each round.
    const struct
    {
        const char* code;
        const char* layout;
        int coupons; // 0: refused (null)
        bool cached;
    } cases[] = {
        {"FIX5", "A4-hoch", 1, true},     {"PROZ10", "A4-hoch", 1, true}, {"KOMBI", "A4-hoch", 2, true},
        {"NURBUCH", "A4-hoch", 1, true},  {"NURBUCH", "wand-a3", 0, true}, {"FREMD", "A4-hoch", 0, true},
        {"LEER", "A4-hoch", 0, true},     {"KAPUTT", "A4-hoch", 0, true},  {"FEHLER", "A4-hoch", 0, false},
        {"UNBEKANNT", "A4-hoch", 0, true},
    };
    std::vector<CouponList*> first;
    // Round 1 must return the very pointer of round 0, null included, for each code.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
            const auto& c = cases[i];
            const std::string what = std::string(c.code) + " " + c.layout + " round " + std::to_string(round);
            CouponList* list = CheckCoupon(c.layout, "hard", "24", c.code);
            findings.Expect((list ? static_cast<int>(list->GetCount()) : 0) == c.coupons, what + ": coupons");
            if (round == 0)
                first.push_back(list);
            else
                findings.Expect(list == first[i], what + ": the cached list");
            // The log shows each query followed by a quote, as the query check at the end also
            // relies on. Matching that quote keeps a longer code that starts with this one from
            // being counted.
            const std::string sent = "layout=" + std::string(c.layout) + "&seiten=24&code=" + c.code + "\"";
            // For an uncached code, the requests so far number 1 after round 0 and 2 after round
            // 1.
            const size_t expected = c.cached ? 1 : round + 1;
            findings.Expect(CountOccurrences(m_server.GetLog(), sent) == expected, what + ": requests");
        }
    }
    // The query starts with bindung, and the space in "A4 quer" is encoded as '+'.
    findings.Expect(CheckCoupon("A4 quer", "hard", "24", "ABC") == nullptr, "plain code");
    findings.Expect(m_server.GetLog().find("?bindung=hard&layout=A4+quer&seiten=24&code=ABC\"") != std::string::npos,
                    "query text");
    return findings.Ok();
}

bool OnlineChecksTest::DocumentsAreFetched()
{
    Findings findings;
    findings.Expect(EnterProgramFolder(), "program folder");
    m_server.WriteFile("preise.xml", "<PriceList currency=\"EUR\"/>");
    const wxString prices = FetchPriceList();
    findings.Expect(ReadWholeFile(prices) == "<PriceList currency=\"EUR\"/>", "price list");
    wxRemoveFile(prices);
    const wxString index = FetchTemplateIndex();
    // The template index is expected only when the build placed a served index file. Either way
    // the result must match that.
    const bool served = wxFileExists(BinaryPath("demo-web/templates/index.xml"));
    findings.Expect(index.empty() != served, "template index");
    // A fetched index must have its @BASE@ marker replaced.
    findings.Expect(index.empty() || ReadWholeFile(index).find("@BASE@") == std::string::npos,
                    "the index names the stand-in");
    wxRemoveFile(index);
    // Once the file is gone from the server, the fetch gives an empty path.
    wxRemoveFile(m_server.FilePath("preise.xml"));
    findings.Expect(FetchPriceList().empty(), "missing price list");
    return findings.Ok();
}
}

// The checks set the process-wide request runner and use relative paths such as update.xml inside
// the entered folder, so each one runs in a fresh process.
TEST_F(OnlineChecksTest, UpdateListsOfTheStandIn)
{
    EXPECT_IN_FRESH_PROCESS(UpdateScenarios());
}

TEST_F(OnlineChecksTest, CouponAnswersOfEveryKindAreHandledAndKept)
{
    EXPECT_IN_FRESH_PROCESS(CouponAnswers());
}

TEST_F(OnlineChecksTest, PriceListAndTemplateIndexAreFetched)
{
    EXPECT_IN_FRESH_PROCESS(DocumentsAreFetched());
}

// A check is due only when now − lastUpdate is strictly greater than the interval. Exactly 86400 s
// after is not due, 86401 s is. A last update in the future is not due, and with interval 0 any
// earlier time is due.
TEST(OnlineCheckDueTest, DueOnlyWhenMoreThanTheIntervalHasPassed)
{
    const long long now = 1700000000;
    const struct
    {
        long long lastUpdate;
        long long interval;
        bool due;
    } cases[] = {
        {now - 86400, 86400, false}, {now - 86401, 86400, true}, {0, 86400, true},
        {now, 0, false},             {now - 1, 0, true},         {now + 5, 86400, false},
    };
    for (const auto& c : cases) {
        UserPrefs prefs;
        prefs.SetLastUpdate(c.lastUpdate);
        prefs.SetCheckInterval(c.interval);
        EXPECT_EQ(IsOnlineCheckDue(prefs, now), c.due) << c.lastUpdate << " " << c.interval;
    }
    UserPrefs fresh;
    // A fresh UserPrefs counts as never checked and is due at the current time.
    EXPECT_TRUE(IsOnlineCheckDue(fresh)) << "no check yet";
}
