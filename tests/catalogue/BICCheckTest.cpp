/*
 * Checks the BIC lookup against a local test web server. The fixture points the service address at
 * that server and routes every web request through a download on the calling thread, then counts
 * in the server log how often each BIC was asked for. The cases show that an 8-character BIC is
 * sent with XXX appended, that only exactly matching answers are remembered, and that with no
 * runner the result is unknown. Two plain tests cover the service address setting and upper-casing
 * of coupon codes.
 */
#include "catalogue/BICCheck.h"
#include "catalogue/CouponCode.h"
#include "catalogue/WebRequest.h"
#include "foundation/URL.h"

#include "support/DownloadNow.h"
#include "support/NoSystemProxy.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <string>
#include <vector>

namespace {
// Runs each request as a plain download on this thread and remembers the
// files it handed out.
class BICCheckTest : public testing::Test
{
protected:
    BICCheckTest()
    {
        SetBICServiceURL(m_server.Url("intern/biccheck.php"));
        SetWebRequestRunner([this](const URL& url) { return Download(url); });
    }
    ~BICCheckTest() override
    {
        // Both settings are process-wide; resetting them to empty removes the runner and brings
        // back the built-in address, as AddressIsASettingWithABuiltInDefault shows, so later tests
        // start clean.
        SetWebRequestRunner({});
        SetBICServiceURL(wxString());
    }

    wxString Download(const URL& url)
    {
        const wxString path = DownloadNow(url);
        // An empty path is a failed download; only real files are recorded, so the test can check
        // afterwards that each one was deleted.
        if (!path.empty())
            m_answers.push_back(path);
        return path;
    }

    size_t Requests(const std::string& sent) const
    {
        // The closing quote must follow the value directly, so a BIC is not counted inside a
        // longer query value.
        return CountOccurrences(m_server.GetLog(), "?bic=" + sent + "\"");
    }

    // Declared first, so it is constructed before the server and the runner and destroyed after
    // them.
    NoSystemProxy m_noProxy;
    WebServer m_server;
    std::vector<wxString> m_answers;
};
}

TEST_F(BICCheckTest, AnswersAreReadExactlyAndOnlyKnownOnesAreKept)
{
    ASSERT_TRUE(m_server.IsRunning());
    struct Case
    {
        const char* bic;
        const char* sent;
        int result;
    } cases[] = {
        {"COBADEFF", "COBADEFFXXX", kBICValid},
        {"MARKDEF1100", "MARKDEF1100", kBICValid},
        {"BANKDEZZ", "BANKDEZZXXX", kBICInvalid},
        {"BANKDEZZ123", "BANKDEZZ123", kBICInvalid},
        {"NEWLINE1", "NEWLINE1XXX", kBICUnknown}, // "VALID" and a line break
        {"LOWER123", "LOWER123XXX", kBICUnknown}, // "valid"
        {"LANG1234", "LANG1234XXX", kBICUnknown}, // 100 bytes starting with "VALID"
        {"FEHLER12", "FEHLER12XXX", kBICUnknown}, // status 503
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckBIC(c.bic), c.result) << c.bic;
        EXPECT_EQ(Requests(c.sent), 1u) << c.bic;
    }
    for (const wxString& answer : m_answers)
        EXPECT_FALSE(wxFileExists(answer)) << "answer files are deleted";

    // A second round asks again only where the answer was unknown.
    for (const Case& c : cases) {
        EXPECT_EQ(CheckBIC(c.bic), c.result) << c.bic;
        // Known answers are served from memory without a new request, so their count stays 1; an
        // unknown answer is asked again, making its count 2.
        EXPECT_EQ(Requests(c.sent), c.result == kBICUnknown ? 2u : 1u) << c.bic;
    }
}

TEST_F(BICCheckTest, WithoutARunnerTheAnswerIsUnknownAndNotKept)
{
    SetWebRequestRunner({});
    EXPECT_EQ(CheckBIC("DEUTDEFF"), kBICUnknown);
    SetWebRequestRunner([this](const URL& url) { return Download(url); });
    // The earlier unknown result was not kept, so this call reaches the server, and does so once.
    EXPECT_EQ(CheckBIC("DEUTDEFF"), kBICValid);
    EXPECT_EQ(Requests("DEUTDEFFXXX"), 1u);
}

TEST(BICServiceTest, AddressIsASettingWithABuiltInDefault)
{
    const wxString builtIn = GetBICServiceURL();
    EXPECT_TRUE(builtIn.EndsWith("/intern/biccheck.php")) << builtIn;
    EXPECT_TRUE(builtIn.StartsWith("http://")) << builtIn;
    SetBICServiceURL("http://127.0.0.1:9/intern/biccheck.php");
    EXPECT_EQ(GetBICServiceURL(), "http://127.0.0.1:9/intern/biccheck.php");
    // An empty address falls back to the built-in default rather than staying empty.
    SetBICServiceURL(wxString());
    EXPECT_EQ(GetBICServiceURL(), builtIn);
}

TEST(CouponCodeTest, CodesAreUpperCasedOrRefused)
{
    const struct
    {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"summer-24", "SUMMER-24"}, {"ABC", "ABC"}, {"", ""}, {"SUMMER 24", ""},
        {"S\xc3\x9c" "D24", ""},    {"FIX5\n", ""}, {"x_y", ""}, {"\xef\xbc\x91", ""}, // a full-width digit
    };
    // Lower case is upper-cased and empty input stays empty; a code with a space, line break,
    // underscore or other refused character comes back empty.
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeCouponCode(wxString::FromUTF8(c.typed)), c.sent) << c.typed;
}
