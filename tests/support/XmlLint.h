// Asks xmllint (libxml2) about XML bytes: whether they are well formed and
// what an XPath expression evaluates to.
#pragma once

#include <string>

struct XmlLintResult {
    // 0 only when the bytes are a well-formed document.
    int status;
    // What the expression evaluated to, without xmllint's final line feed.
    std::string output;
};

XmlLintResult EvaluateXPath(const std::string& bytes, const std::string& xpath);
// xmllint --noout on a file; 0 when it is well formed.
int CheckWellFormed(const std::string& path);
