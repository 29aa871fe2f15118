// Checks of one order's file set as it arrived somewhere: the order file,
// the packages and the marker, read back with the project's cipher,
// xmllint and unzip.
#pragma once

#include "support/Decipher.h"
#include "support/RunTool.h"
#include "support/WebServer.h"
#include "support/XmlLint.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <functional>
#include <set>
#include <string>

// What the order XML says under an XPath expression.
inline std::string Evaluate(const std::string& xml, const std::string& xpath)
{
    const XmlLintResult result = EvaluateXPath(xml, xpath);
    EXPECT_EQ(result.status, 0) << xpath;
    return result.output;
}

// The order's set as it arrived in a folder: the order file, one package
// per product and the marker, all of one base name; the marker names the
// order file, the order file deciphers to XML whose attachments name the
// packages with their sizes, and each package is a sound zip archive.
inline void ExpectOrderFileSet(const wxString& base, size_t products, const std::function<wxString(const wxString&)>& path,
                        const std::set<std::string>& names)
{
    std::set<std::string> expected = {(base + "-0.dat").utf8_string(), (base + "-N.dat").utf8_string()};
    for (size_t i = 1; i <= products; ++i)
        expected.insert(wxString::Format("%s-%u.dat", base, unsigned(i)).utf8_string());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadWholeFile(path(base + "-N.dat")), (base + "-0.dat").utf8_string());

    const std::string xml = Decipher(ReadWholeFile(path(base + "-0.dat")));
    ASSERT_EQ(xml.find("<malformed"), std::string::npos);
    // The order XML has a default namespace: elements go by local name.
    // The products' positions carry the attachments; the others (shipping
    // and fees) none.
    const std::string productPositions = "//*[local-name()='Position'][*[local-name()='Attachments']]";
    EXPECT_EQ(Evaluate(xml, "count(" + productPositions + ")"), std::to_string(products));
    for (size_t i = 1; i <= products; ++i) {
        SCOPED_TRACE(i);
        const wxString package = wxString::Format("%s-%u.dat", base, unsigned(i));
        const std::string attachment = "(" + productPositions + ")[" + std::to_string(i) +
                                       "]/*[local-name()='Attachments']/*[local-name()='Attachment']";
        EXPECT_EQ(Evaluate(xml, "string(" + attachment + "/@type)"), "data");
        EXPECT_EQ(Evaluate(xml, "string(" + attachment + "/*[local-name()='FileName'])"), package.utf8_string());
        EXPECT_EQ(Evaluate(xml, "string(" + attachment + "/*[local-name()='FileSize'])"),
                  std::to_string(ReadWholeFile(path(package)).size()));
        EXPECT_EQ(RunTool({"unzip", "-tqq", path(package).utf8_string()}), 0);
    }
}
