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

// One compared unit of a text: a character, or a run of digits given as
// [first significant digit, end).
struct Token {
    wxUniChar character;
    size_t significant = 0;
    size_t end = 0;

    bool IsNumber() const { return IsDigit(character); }
};

// Walks a text unit by unit. Separators are skipped as long as more
// characters follow, so the last character is taken even when it is one.
class Tokens
{
public:
    explicit Tokens(const wxString& text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.length(); }

    Token Next()
    {
        Token token;
        token.character = m_text[m_pos++];
        while (IsSeparator(token.character) && !AtEnd())
            token.character = m_text[m_pos++];
        if (!token.IsNumber())
            return token;
        const size_t start = m_pos - 1;
        while (!AtEnd() && IsDigit(m_text[m_pos]))
            ++m_pos;
        token.significant = start;
        while (token.significant + 1 < m_pos && m_text[token.significant] == '0')
            ++token.significant;
        token.end = m_pos;
        return token;
    }

private:
    const wxString& m_text;
    size_t m_pos = 0;
};

// Compares two digit runs by value without converting them to a fixed-width
// integer, so runs of any length (time stamps, camera counters) compare right.
int CompareNumbers(const wxString& a, const Token& ta, const wxString& b, const Token& tb)
{
    const size_t lengthA = ta.end - ta.significant;
    const size_t lengthB = tb.end - tb.significant;
    if (lengthA <= 9 && lengthB <= 9) {
        const long valueA = std::stol(a.substr(ta.significant, lengthA).ToStdString());
        const long valueB = std::stol(b.substr(tb.significant, lengthB).ToStdString());
        return static_cast<int>(valueA - valueB);
    }
    if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
    for (size_t i = 0; i < lengthA; ++i) {
        const wxUniChar ca = a[ta.significant + i];
        const wxUniChar cb = b[tb.significant + i];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

// Two numbers by value; otherwise by code point, a number counting as its
// first digit: every other character lies below "0" or above "9", so where a
// number sorts against it does not depend on its digits.
int CompareTokens(const wxString& a, const Token& ta, const wxString& b, const Token& tb)
{
    if (ta.IsNumber() && tb.IsNumber())
        return CompareNumbers(a, ta, b, tb);
    return static_cast<int>(ta.character.GetValue()) - static_cast<int>(tb.character.GetValue());
}
}

// The texts compare unit by unit. When one runs out first it sorts first;
// when both run out together the shorter text (separators and leading zeros
// included) sorts first. Deciding by the unit count before the length keeps
// the order transitive, so sorting with it is sound.
int CompareNatural(const wxString& a, const wxString& b)
{
    Tokens tokensA(a);
    Tokens tokensB(b);
    while (!tokensA.AtEnd() && !tokensB.AtEnd()) {
        const int order = CompareTokens(a, tokensA.Next(), b, tokensB.Next());
        if (order != 0)
            return order;
    }
    if (tokensA.AtEnd() != tokensB.AtEnd())
        return tokensA.AtEnd() ? -1 : 1;
    return static_cast<int>(a.length()) - static_cast<int>(b.length());
}
