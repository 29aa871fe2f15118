/*
 * Writes the bytes into a temporary folder that lives only for the call and runs xmllint on that
 * file, keeping its exit status and output.
 */
#include "XmlLint.h"

#include "RunTool.h"
#include "TempDir.h"

#include <wx/file.h>

XmlLintResult EvaluateXPath(const std::string& bytes, const std::string& xpath)
{
    TempDir folder;
    const wxString path = folder.Path("doc.xml");
    wxFile file(path, wxFile::write);
    file.Write(bytes.data(), bytes.size());
    // Closed before xmllint reads the file.
    file.Close();
    XmlLintResult result;
    result.status = RunTool({"xmllint", "--noout", "--xpath", xpath, path.utf8_string()}, {}, &result.output);
    if (!result.output.empty() && result.output.back() == '\n')
        result.output.pop_back();
    return result;
}

int CheckWellFormed(const std::string& path)
{
    return RunTool({"xmllint", "--noout", path});
}
