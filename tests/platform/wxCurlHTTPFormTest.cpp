/*
 * Checks wxCurlHTTPForm against a local test web server by posting multipart file fields and
 * comparing what the server logged or answered with what was sent. The fixture writes local files
 * into a folder with a non-ASCII name inside a TempDir that lasts for the test. Each test builds a
 * form on a server URL, adds fields with AddFileField and then calls Post. The tests show four
 * things: non-ASCII field and file names reach the server folded to underscores, the reset flag
 * empties earlier fields, a missing file fails when it is added, and credentials go out as Basic
 * authorization on the first request.
 */
#include "platform/wxCurlHTTPForm.h"

#include "KitTest.h"

#include "support/Sha256sum.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/base64.h>
#include <wx/filename.h>

#include <fstream>

namespace {
class wxCurlHTTPFormTest : public KitTest<WebServer>
{
protected:
    // A file with the content in a folder whose name is not ASCII.
    wxString WriteLocalFile(const wxString& name, const std::string& content)
    {
        // The folder is created on the first call only, and later calls in the same test write
        // next to the earlier files.
        const wxString folder = m_folder.Path(wxString::FromUTF8("Aufträge für Jürgen"));
        if (!wxFileName::DirExists(folder))
            wxFileName::Mkdir(folder);
        const wxString path = folder + "/" + name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned. Binary mode keeps CR LF bytes as they are.
        std::ofstream(path.fn_str(), std::ios::binary) << content;
        return path;
    }

    TempDir m_folder;
};
}

TEST_F(wxCurlHTTPFormTest, TheServerSeesTheFoldedNamesAndTheFileReadByItsOwnName)
{
    // The trailing CR LF and LF make any line-ending translation show up as a wrong size or hash.
    const std::string content = WebServer::Pattern(50000) + "\r\n\n";
    const wxString local = WriteLocalFile(wxString::FromUTF8("bücher.zip"), content);
    wxCurlHTTPForm http(m_server.Url("upload/"));
    int error = -1;
    // False keeps any fields already in the form. The fourth argument, not the local file's name,
    // is the file name the server sees.
    ASSERT_TRUE(http.AddFileField(false, wxString::FromUTF8("datei-ä"), local,
                                  wxString::FromUTF8("lv-Größe-0.dat"), &error));
    EXPECT_EQ(error, 0);
    ASSERT_TRUE(http.Post()) << http.GetErrorString();
    // Folding example: the ä in the field name becomes one underscore, and ö and ß in the file
    // name each become one, giving lv-Gr__e-0.dat. The value auth=- means no Authorization header
    // arrived.
    EXPECT_EQ(m_server.GetFormLog(),
              "field=datei-_ filename=lv-Gr__e-0.dat type=application/octet-stream size="
                  + std::to_string(content.size()) + " sha256=" + Sha256sumOf(content) + " auth=-\n");
}

TEST_F(wxCurlHTTPFormTest, ResetEmptiesTheFormFirst)
{
    const wxString first = WriteLocalFile("eins.dat", "eins");
    const wxString second = WriteLocalFile("zwei.dat", "zwei");
    wxCurlHTTPForm http(m_server.Url("upload/"));
    ASSERT_TRUE(http.AddFileField(false, "file", first, "eins.dat"));
    ASSERT_TRUE(http.AddFileField(false, "file", second, "zwei.dat"));
    ASSERT_TRUE(http.Post());
    EXPECT_EQ(CountOccurrences(http.GetResponseBody(), "field=file"), 2u);
    // True empties the form before adding, so the second Post carries one field instead of three.
    ASSERT_TRUE(http.AddFileField(true, "file", second, "zwei.dat"));
    ASSERT_TRUE(http.Post());
    EXPECT_EQ(http.GetResponseBody(), "field=file filename=zwei.dat size=4 type=application/octet-stream\n");
}

TEST_F(wxCurlHTTPFormTest, AMissingLocalFileIsReported)
{
    wxCurlHTTPForm http(m_server.Url("upload/"));
    int error = 0;
    EXPECT_FALSE(http.AddFileField(false, "file", m_folder.Path("fehlt.dat"), "fehlt.dat", &error));
    EXPECT_NE(error, 0);
}

TEST_F(wxCurlHTTPFormTest, CredentialsGoOutAsHttpBasicWithoutAChallenge)
{
    const wxString local = WriteLocalFile("a.dat", "Inhalt");
    struct Case
    {
        const char* path;
        const char* password;
        bool ok;
    };
    const Case cases[] = {
        {"upload/", "geheim", true},
        {"auth/lorvanta/geheim/", "geheim", true},
        {"auth/lorvanta/geheim/", "falsch", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string(" ") + c.password);
        // The log is cumulative, so each case compares against this snapshot and expects exactly
        // one more POST, even when the password is refused.
        const size_t requests = CountOccurrences(m_server.GetLog(), "\"method\": \"POST\"");
        wxCurlHTTPForm http(m_server.Url(c.path), "lorvanta", c.password);
        ASSERT_TRUE(http.AddFileField(false, "file", local, "a.dat"));
        EXPECT_EQ(http.Post(), c.ok);
        // Basic is sent with the first request; no round trip for a challenge.
        EXPECT_EQ(CountOccurrences(m_server.GetLog(), "\"method\": \"POST\""), requests + 1);
    }
    // 15 is the byte length of the user name, the colon and the password.
    const std::string basic = "Basic " + wxBase64Encode("lorvanta:geheim", 15).ToStdString();
    EXPECT_EQ(m_server.GetFormLog(), "field=file filename=a.dat type=application/octet-stream size=6 sha256="
                                         + Sha256sumOf("Inhalt") + " auth=" + basic + "\n");
}
