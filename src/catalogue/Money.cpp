#include "catalogue/Money.h"

#include <cstdint>

wxString FormatMoney(const Money& money)
{
    const int64_t amount = money.GetAmount();
    // Negated in 64 bits, so the most negative amount does not overflow.
    const uint64_t magnitude = static_cast<uint64_t>(amount < 0 ? -amount : amount);
    return wxString::Format("%s %s%u,%02u", money.GetCurrency(), amount < 0 ? "-" : "",
                            static_cast<unsigned>(magnitude / 100), static_cast<unsigned>(magnitude % 100));
}
