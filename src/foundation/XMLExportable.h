// An object that writes itself as XML, and the program's fixed text forms of
// booleans, numbers and dates that its files use. The readers convert
// attribute values back with the same functions.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

class XMLWriter;

class XMLExportable
{
public:
    virtual ~XMLExportable() = default;

    // Writes the object as one element with its children; true on success.
    virtual bool WriteXML(XMLWriter& writer) = 0;

    // True exactly for "1", "true" and "yes".
    static bool ParseBool(const wxString& text);
    static bool ParseBool(const char* text);
    // "true" or "false".
    static wxString FormatBool(bool value);
    // The decimal number at the start of text (leading white space and a sign
    // allowed, trailing text ignored); 0 when there is none or it overflows.
    static long ParseLong(const wxString& text);
    // The same for a UTF-8 text as the XML reader holds it.
    static long ParseLong(const char* text);
    // True when text starts with a decimal number beyond the range of long,
    // which ParseLong reads as 0 like a text without a number.
    static bool IsLongOutOfRange(const wxString& text);
    // As ParseLong for an unsigned number; a negative number is out of range
    // and gives 0.
    static unsigned long ParseULong(const wxString& text);
    static unsigned long ParseULong(const char* text);
    static wxString FormatInt(int value);
    static wxString FormatUInt(unsigned value);
    // A "%Y-%m-%d" date at the start of text; invalid when text does not match.
    static wxDateTime ParseDate(const wxString& text);
    // "%Y-%m-%d" in local time; empty for an invalid date.
    static wxString FormatDate(const wxDateTime& value);
    // "%Y-%m-%dT%H:%M:%S" in local time; empty for an invalid date.
    static wxString FormatDateTime(const wxDateTime& value);
};
