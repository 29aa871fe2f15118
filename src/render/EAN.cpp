#include "render/EAN.h"

#include <cctype>

namespace {

// Number set A (odd parity) of the left half, bit 6 the first module.
const unsigned char kSetA[10] = {0x0D, 0x19, 0x13, 0x3D, 0x23, 0x31, 0x2F, 0x3B, 0x37, 0x0B};
// Which of digits 1 to 6 take number set B, by digit 0 (bit 5 for digit 1).
const unsigned char kParity[10] = {0x00, 0x0B, 0x0D, 0x0E, 0x13, 0x19, 0x1C, 0x15, 0x16, 0x1A};

const int kModulesPerDigit = 7;

// Set C is set A with every module inverted; set B is set C read backwards.
unsigned SetC(int digit)
{
    return ~kSetA[digit] & 0x7F;
}

unsigned SetB(int digit)
{
    unsigned reversed = 0;
    const unsigned c = SetC(digit);
    for (int i = 0; i < kModulesPerDigit; ++i) {
        if (c & (1u << i))
            reversed |= 1u << (kModulesPerDigit - 1 - i);
    }
    return reversed;
}

void AppendModules(wxString& pattern, unsigned modules)
{
    for (int i = kModulesPerDigit - 1; i >= 0; --i)
        pattern += (modules & (1u << i)) ? '#' : ' ';
}

}

EAN::EAN(const wxString& text)
{
    for (size_t i = 0; i < m_digits.size() && i < text.length(); ++i) {
        const wxUniChar c = text[i];
        const bool digit = c.GetValue() <= 255 && std::isdigit(static_cast<int>(c.GetValue()));
        m_digits[i] = digit ? static_cast<int>(c.GetValue() - '0') : 0;
    }
}

int EAN::CheckDigit() const
{
    int sum = 0;
    for (size_t i = 0; i < 12; ++i)
        sum += (i % 2 == 0 ? 1 : 3) * m_digits[i];
    const int rest = sum % 10;
    return rest == 0 ? 0 : 10 - rest;
}

bool EAN::IsValid() const
{
    return m_digits[12] == CheckDigit();
}

void EAN::ComputeCheckDigit()
{
    m_digits[12] = CheckDigit();
}

wxString EAN::GetText(bool withSpaces) const
{
    wxString text;
    for (size_t i = 0; i < m_digits.size(); ++i) {
        text += wxUniChar('0' + m_digits[i]);
        if (withSpaces && (i == 0 || i == 6))
            text += ' ';
    }
    return text;
}

wxString EAN::GetPattern() const
{
    wxString pattern("# #");
    const unsigned parity = kParity[m_digits[0]];
    for (int k = 1; k <= 6; ++k) {
        const bool setB = parity & (1u << (6 - k));
        AppendModules(pattern, setB ? SetB(m_digits[k]) : kSetA[m_digits[k]]);
    }
    pattern += " # # ";
    for (int k = 7; k <= 12; ++k)
        AppendModules(pattern, SetC(m_digits[k]));
    pattern += "# #";
    return pattern;
}
