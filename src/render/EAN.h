// An EAN-13 code (GS1): digit 0 is the number-system digit printed left of
// the bars, digit 12 the modulo-10 check digit.
#pragma once

#include "render/Barcode.h"

#include <array>

class EAN : public Barcode
{
public:
    // Reads up to 13 characters: a decimal digit gives its value, anything
    // else 0, and digits missing at the end are 0. The check digit is taken
    // as given; ComputeCheckDigit replaces it.
    explicit EAN(const wxString& text);

    int CheckDigit() const;
    bool IsValid() const;
    void ComputeCheckDigit();

    // "4 006381 333931" with spaces, "4006381333931" without.
    wxString GetText(bool withSpaces) const override;
    // 95 modules: start guard, six left digits in sets A/B by the parity of
    // digit 0, centre guard, six right digits in set C, end guard.
    wxString GetPattern() const override;

private:
    std::array<int, 13> m_digits{};
};
