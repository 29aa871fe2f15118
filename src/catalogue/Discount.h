// A quantity discount of the price list: a page layout grants a fixed amount
// or a percentage off when at least a number of copies is ordered. Manual
// rules are shown but take nothing off.
#pragma once

#include <wx/string.h>

#include <cstdint>

class Discount
{
public:
    enum Type { kFixed = 0, kPercent = 1, kManual = 2 };

    Discount(uint64_t bookCount, int type, int amount);

    // fixed → the amount; percent → lround(base × amount / 10000); manual → 0.
    int Value(int base) const;

    // "fixed", "percent" or "manual"; false for any other text, leaving type
    // unchanged.
    static bool ParseType(const wxString& text, int& type);

    // The smallest number of copies the rule applies to; never 0.
    uint64_t GetBookCount() const { return m_bookCount; }
    int GetType() const { return m_type; }
    int GetAmount() const { return m_amount; }

private:
    uint64_t m_bookCount;
    int m_type;
    int m_amount;
};
