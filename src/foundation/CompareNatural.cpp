#include "foundation/CompareNatural.h"

#include <string>

namespace {
bool IsSeparator(wxUniChar c)
{
    const wxUint32 v = c.GetValue();
    return v < 0x30 || (v >= 0x3A && v <= 0x3F) || (v >= 0x5B && v <= 0x60) || (v >= 0x7B && v <= 0xA0);
}

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// Takes the character at pos and advances; separators are skipped as long as
// more characters follow, so the last character is taken even when it is one.
wxUniChar TakeCompared(const wxString& text, size_t& pos)
{
    wxUniChar c = text[pos++];
    while (IsSeparator(c) && pos < text.length())
        c = text[pos++];
    return c;
}

// A run of digits starting at start: [first significant digit, end).
struct DigitRun {
    size_t significant;
    size_t end;
};

DigitRun ReadDigitRun(const wxString& text, size_t start)
{
    size_t end = start;
    while (end < text.length() && IsDigit(text[end]))
        ++end;
    size_t significant = start;
    while (significant + 1 < end && text[significant] == '0')
        ++significant;
    return {significant, end};
}

// Compares two digit runs by value without converting them to a fixed-width
// integer, so runs of any length (time stamps, camera counters) compare right.
int CompareDigitRuns(const wxString& a, DigitRun ra, const wxString& b, DigitRun rb)
{
    const size_t lengthA = ra.end - ra.significant;
    const size_t lengthB = rb.end - rb.significant;
    if (lengthA <= 9 && lengthB <= 9) {
        const long valueA = std::stol(a.substr(ra.significant, lengthA).ToStdString());
        const long valueB = std::stol(b.substr(rb.significant, lengthB).ToStdString());
        return static_cast<int>(valueA - valueB);
    }
    if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
    for (size_t i = 0; i < lengthA; ++i) {
        const wxUniChar ca = a[ra.significant + i];
        const wxUniChar cb = b[rb.significant + i];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}
}

int CompareNatural(const wxString& a, const wxString& b)
{
    size_t i = 0;
    size_t j = 0;
    while (i < a.length() && j < b.length()) {
        const wxUniChar ca = TakeCompared(a, i);
        const wxUniChar cb = TakeCompared(b, j);
        if (IsDigit(ca) && IsDigit(cb)) {
            const DigitRun ra = ReadDigitRun(a, i - 1);
            const DigitRun rb = ReadDigitRun(b, j - 1);
            const int order = CompareDigitRuns(a, ra, b, rb);
            if (order != 0)
                return order;
            i = ra.end;
            j = rb.end;
            continue;
        }
        if (ca != cb)
            return static_cast<int>(ca.GetValue()) - static_cast<int>(cb.GetValue());
    }
    return static_cast<int>(a.length()) - static_cast<int>(b.length());
}
