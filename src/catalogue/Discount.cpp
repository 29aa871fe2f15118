/*
 * Stores a quantity discount rule. Its value and its type keyword are worked out by the shared
 * reduction helpers, so discounts follow the same rules as other reductions.
 */
#include "catalogue/Discount.h"

#include "catalogue/ReductionTypes.h"

Discount::Discount(uint64_t bookCount, int type, int amount) : m_bookCount(bookCount), m_type(type), m_amount(amount)
{
}

int Discount::Value(int base) const
{
    return ReductionValue(m_type, m_amount, base);
}

bool Discount::ParseType(const wxString& text, int& type)
{
    return ParseReductionType(text, L"manual", type);
}
