/*
 * Turns a reduction type text into its index, and an index with an amount into a money value;
 * index 2 and unknown indexes give 0.
 */
#include "catalogue/ReductionTypes.h"

#include "catalogue/MoneyMath.h"

bool ParseReductionType(const wxString& text, const wchar_t* third, int& type)
{
    const wchar_t* const names[] = {L"fixed", L"percent", third};
    for (int i = 0; i < 3; ++i) {
        if (text == names[i]) {
            type = i;
            return true;
        }
    }
    return false;
}

int ReductionValue(int type, int amount, int base)
{
    switch (type) {
    case 0: return amount;
    case 1: return PercentOf(base, amount);
    default: return 0;
    }
}
