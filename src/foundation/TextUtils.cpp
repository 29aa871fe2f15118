/*
 * Small shared helpers that forward to the toolkit: sixteen-byte formatting, an empty name list,
 * integer comparison, equality and disabling logging.
 */
#include "foundation/TextUtils.h"

#include <wx/log.h>

wxString FormatSixteenBytes(const wxString& format, const unsigned char* b)
{
    // Each byte is widened to unsigned, so the format's sixteen integer conversions each receive
    // an integer.
    return wxString::Format(format, unsigned(b[0]), unsigned(b[1]), unsigned(b[2]), unsigned(b[3]),
                            unsigned(b[4]), unsigned(b[5]), unsigned(b[6]), unsigned(b[7]), unsigned(b[8]),
                            unsigned(b[9]), unsigned(b[10]), unsigned(b[11]), unsigned(b[12]), unsigned(b[13]),
                            unsigned(b[14]), unsigned(b[15]));
}

const wxArrayString& NoNames()
{
    static const wxArrayString names;
    return names;
}

int CompareIntegers(int a, int b)
{
    return a - b;
}

bool StringEquals(const wxString& a, const wxString& b)
{
    return a == b;
}

void DisableLogging()
{
    wxLog::EnableLogging(false);
}
