/*
 * Tests URL: splitting text into scheme, host, port, path and query, and writing them back with
 * ToString. Each part is escaped by its own rule. A parameter map, once filled, replaces the
 * stored query. ResolveURL combines a reference with a base address.
 */
#include "foundation/URL.h"

#include <gtest/gtest.h>

namespace {
// Builds the text from UTF-8 bytes, so non-ASCII in the literals is read the same whatever the
// locale.
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}
}

TEST(URLTest, SplitsTextIntoFivePartsAndWritesItBack)
{
    struct Case
    {
        const char* text;
        const char* scheme;
        const char* host;
        const char* port;
        const char* path;
        const char* query;
        const char* written;
    };
    const Case cases[] = {
        {"ftp://server:2121/dir/list.xml?a=1&b=2", "ftp", "server", "2121", "dir/list.xml", "a=1&b=2",
         "ftp://server:2121/dir/list.xml?a=1&b=2"},
        {"https://server", "https", "server", "", "", "", "https://server/"},
        // No "/" after the host: the "?" stays in the host and is escaped there.
        {"ftp://server?x=1", "ftp", "server?x=1", "", "", "", "ftp://server%3Fx%3D1/"},
        {"sftp://server/a:b", "sftp", "server", "", "a:b", "", "sftp://server/a%3Ab"},
        {"file:///tmp/x", "file", "", "", "tmp/x", "", "file:tmp/x"},
        {"mailto:someone", "mailto", "", "", "someone", "", "mailto:someone"},
        {"keine Adresse", "", "", "", "", "", ":"},
        {"http://server/a?b?c", "http", "server", "", "a", "b?c", "http://server/a?b%3Fc"},
        {"HTTP://Server:80/", "HTTP", "Server", "80", "", "", "HTTP://Server:80/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const URL url(U(c.text));
        EXPECT_EQ(url.GetScheme(), c.scheme);
        EXPECT_EQ(url.GetHost(), c.host);
        EXPECT_EQ(url.GetPort(), c.port);
        EXPECT_EQ(url.GetPath(), c.path);
        EXPECT_EQ(url.GetStoredQuery(), c.query);
        EXPECT_TRUE(url.GetParameters().empty());
        EXPECT_EQ(url.ToString(), c.written);
    }
}

TEST(URLTest, EscapesEachPartWithItsOwnRule)
{
    // Path: "/" stays; query: "&" and "=" stay; parameters: a blank becomes "+".
    URL url("https", U("h\xC3\xB6st"), "", U("Vorlagen/Bild 1\xC3\xA4.jpg~!"), U("a=1&b=x y!~"));
    EXPECT_EQ(url.ToString(), "https://h%C3%B6st/Vorlagen/Bild%201%C3%A4.jpg~!?a=1&b=x%20y!~");

    url.GetParameters()["name"] = U("Bild 1\xC3\xA4~!");
    // Once a parameter is set, the query comes from the parameters, whose rule also escapes "~"
    // and "!", which the path and query rules leave alone.
    EXPECT_EQ(url.GetQuery(), "name=Bild+1%C3%A4%7E%21");
    EXPECT_EQ(url.ToString(), "https://h%C3%B6st/Vorlagen/Bild%201%C3%A4.jpg~!?name=Bild+1%C3%A4%7E%21");
}

TEST(URLTest, EscapingTableOfEveryAsciiByte)
{
    // For the printable bytes 32..126: the ones each rule writes unchanged,
    // written out by hand; every other byte becomes %XX.
    const std::string host = "!'()*-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~";
    const std::string path = "!'()*-./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~";
    const std::string query = "!&'()*-.0123456789=ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~";
    const std::string parameter = "*-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
    for (int byte = 32; byte < 127; ++byte) {
        const char c = static_cast<char>(byte);
        SCOPED_TRACE(std::string(1, c));
        const wxString text(c);
        // Escapes use uppercase hex: the blank, byte 32, becomes "%20".
        const wxString escaped = wxString::Format("%%%02X", byte);
        auto expect = [&](const std::string& safe) { return safe.find(c) != std::string::npos ? text : escaped; };
        EXPECT_EQ(URL("s", text, "", "", "").ToString(), "s://" + expect(host) + "/");
        // The port is escaped by the host's rule.
        EXPECT_EQ(URL("s", "h", text, "", "").ToString(), "s://h:" + expect(host) + "/");
        EXPECT_EQ(URL("s", "", "", text, "").ToString(), "s:" + expect(path));
        EXPECT_EQ(URL("s", "", "", "", text).GetQuery(), expect(query));
        URL withParameter("s", "", "", "", "");
        withParameter.GetParameters()[text] = text;
        // For parameters the blank becomes "+", not "%20", so it is checked before the table.
        const wxString value = byte == ' ' ? wxString("+") : expect(parameter);
        EXPECT_EQ(withParameter.GetQuery(), value + "=" + value);
    }
}

TEST(URLTest, ParametersTakeThePlaceOfTheStoredQuery)
{
    URL url(U("http://server/check.php?x=1"));
    EXPECT_EQ(url.GetQuery(), "x=1");
    url.GetParameters()["a"] = "b";
    EXPECT_EQ(url.GetQuery(), "a=b");
    url.GetParameters()["a"] = "c"; // an existing key's value is replaced
    EXPECT_EQ(url.ToString(), "http://server/check.php?a=c");

    URL empty(U("http://server/"));
    empty.GetParameters()["leer"] = "";
    EXPECT_EQ(empty.ToString(), "http://server/?leer=");
}

TEST(URLTest, ParametersComeInTheHashMapOrder)
{
    // The toolkit's string hash map with 193 buckets orders these four keys so,
    // whatever order they were added in.
    for (const auto& keys : {std::vector<const char*>{"code", "layout", "bindung", "seiten"},
                             std::vector<const char*>{"seiten", "bindung", "layout", "code"}}) {
        URL url(U("http://server/coupon/check.php"));
        for (const char* key : keys)
            url.GetParameters()[key] = "1";
        // The same string for both insertion orders shows that the order comes from the map, not
        // from insertion.
        EXPECT_EQ(url.GetQuery(), "bindung=1&layout=1&seiten=1&code=1");
    }
}

TEST(URLTest, SetPathReplacesThePath)
{
    URL url(U("http://server:8080/vorlagen/paket"));
    // The joined path is escaped when written; "/" stays and the blank and umlaut become %XX.
    url.SetPath(url.GetPath() + "/" + U("Bild \xC3\xA4.jpg"));
    EXPECT_EQ(url.ToString(), "http://server:8080/vorlagen/paket/Bild%20%C3%A4.jpg");
}

// Cases from the examples of RFC 3986, section 5.4, and the ways an update
// list names its files.
TEST(URLTest, ResolvesReferencesAgainstABase)
{
    const struct {
        const char* base;
        const char* reference;
        const char* expected;
    } cases[] = {
        {"http://a/b/c/d;p?q", "g", "http://a/b/c/g"},
        {"http://a/b/c/d;p?q", "../g", "http://a/b/g"},
        {"http://a/b/c/d;p?q", "/g", "http://a/g"},
        {"http://a/b/c/d;p?q", "../../../g", "http://a/g"},
        {"https://127.0.0.1:8443/update/update.xml", "files/linux64/LorvantaSetup",
         "https://127.0.0.1:8443/update/files/linux64/LorvantaSetup"},
        {"https://127.0.0.1:8443/update/update.xml", "http://example.org/x", "http://example.org/x"},
        {"kein Ort", "g", ""},
    };
    // An absolute reference replaces the base, and ".." never climbs above the host's root. A base
    // that cannot be parsed yields an empty result.
    for (const auto& c : cases)
        EXPECT_EQ(ResolveURL(c.base, c.reference), c.expected) << c.base << " + " << c.reference;
}
