/*
 * Opens the file as a stream and lets a StatefulParser drive the root delegate over it, with
 * opening errors silenced.
 */
#include "foundation/ParseFile.h"

#include "foundation/StatefulParser.h"

#include <wx/log.h>
#include <wx/wfstream.h>

bool ParseFile(const wxString& path, ParserDelegate* root)
{
    wxLogNull quiet;
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return false;
    StatefulParser parser(root);
    return parser.Parse(stream);
}
