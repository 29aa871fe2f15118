/*
 * Stores a coupon's fields and hands the value calculation and type parsing to the shared
 * reduction helpers.
 */
#include "catalogue/Coupon.h"

#include "catalogue/ReductionTypes.h"

Coupon::Coupon(int type, int tenantId, int amount, const wxString& provides, const wxString& requirement)
    : m_type(type), m_tenantId(tenantId), m_amount(amount), m_provides(provides), m_requires(requirement)
{
}

int Coupon::Value(int base) const
{
    // Example: a percent coupon with amount 1500 on base 2000 gives 300.
    return ReductionValue(m_type, m_amount, base);
}

bool Coupon::ParseType(const wxString& text, int& type)
{
    return ParseReductionType(text, L"shipping", type);
}
