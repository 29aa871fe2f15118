#include "foundation/XMLExportable.h"

#include <climits>
#include <cstring>

namespace {
template <class Char>
bool IsSpace(Char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

enum class Decimal { kNone, kFits, kTooLarge };

// Reads an optional sign and the decimal digits after leading white space,
// independent of the locale, from a text that ends with a null character
// (which, like any other character, ends the number). magnitude stays within
// limit: kTooLarge when the digits exceed it, kNone when the text starts with
// no number.
template <class Char>
Decimal ParseDecimal(const Char* it, unsigned long limit, bool& negative, unsigned long& magnitude)
{
    while (IsSpace(*it))
        ++it;
    negative = false;
    if (*it == '+' || *it == '-') {
        negative = *it == '-';
        ++it;
    }
    if (*it < '0' || *it > '9')
        return Decimal::kNone;
    magnitude = 0;
    // Overflow checks by multiplication, not a division per digit.
    for (; *it >= '0' && *it <= '9'; ++it) {
        const unsigned long digit = static_cast<unsigned long>(*it - '0');
        unsigned long next;
        if (__builtin_mul_overflow(magnitude, 10ul, &next) || __builtin_add_overflow(next, digit, &next) || next > limit)
            return Decimal::kTooLarge;
        magnitude = next;
    }
    return Decimal::kFits;
}

Decimal ParseDecimal(const wxString& text, unsigned long limit, bool& negative, unsigned long& magnitude)
{
    return ParseDecimal(text.wc_str(), limit, negative, magnitude);
}

// One more than LONG_MAX is allowed for LONG_MIN.
constexpr unsigned long kLongMagnitude = static_cast<unsigned long>(LONG_MAX) + 1;

template <class Text>
long LongOf(const Text& text)
{
    bool negative = false;
    unsigned long magnitude = 0;
    if (ParseDecimal(text, kLongMagnitude, negative, magnitude) != Decimal::kFits)
        return 0;
    if (!negative)
        return magnitude > static_cast<unsigned long>(LONG_MAX) ? 0 : static_cast<long>(magnitude);
    return magnitude == kLongMagnitude ? LONG_MIN : -static_cast<long>(magnitude);
}

template <class Text>
unsigned long UnsignedLongOf(const Text& text)
{
    bool negative = false;
    unsigned long magnitude = 0;
    if (ParseDecimal(text, ULONG_MAX, negative, magnitude) != Decimal::kFits || negative)
        return 0;
    return magnitude;
}
}

bool XMLExportable::ParseBool(const wxString& text)
{
    return text == wxS("1") || text == wxS("true") || text == wxS("yes");
}

bool XMLExportable::ParseBool(const char* text)
{
    return std::strcmp(text, "1") == 0 || std::strcmp(text, "true") == 0 || std::strcmp(text, "yes") == 0;
}

wxString XMLExportable::FormatBool(bool value)
{
    // Wide literals: a narrow one would go through the locale's conversion.
    return value ? wxS("true") : wxS("false");
}

long XMLExportable::ParseLong(const wxString& text)
{
    return LongOf(text);
}

long XMLExportable::ParseLong(const char* text)
{
    return LongOf(text);
}

bool XMLExportable::IsLongOutOfRange(const wxString& text)
{
    bool negative = false;
    unsigned long magnitude = 0;
    const Decimal result = ParseDecimal(text, kLongMagnitude, negative, magnitude);
    return result == Decimal::kTooLarge || (result == Decimal::kFits && !negative && magnitude == kLongMagnitude);
}

unsigned long XMLExportable::ParseULong(const wxString& text)
{
    return UnsignedLongOf(text);
}

unsigned long XMLExportable::ParseULong(const char* text)
{
    return UnsignedLongOf(text);
}

wxString XMLExportable::FormatInt(int value)
{
    return wxString::Format("%i", value);
}

wxString XMLExportable::FormatUInt(unsigned value)
{
    return wxString::Format("%u", value);
}

wxDateTime XMLExportable::ParseDate(const wxString& text)
{
    wxDateTime date;
    wxString::const_iterator end;
    if (!date.ParseFormat(text, "%Y-%m-%d", wxDefaultDateTime, &end))
        return wxInvalidDateTime;
    return date;
}

wxString XMLExportable::FormatDate(const wxDateTime& value)
{
    return value.IsValid() ? value.Format("%Y-%m-%d") : wxString();
}

wxString XMLExportable::FormatDateTime(const wxDateTime& value)
{
    return value.IsValid() ? value.Format("%Y-%m-%dT%H:%M:%S") : wxString();
}
