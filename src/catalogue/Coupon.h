// A price reduction granted by the print service's coupon service for a code
// the user typed: a fixed amount, a percentage, or a waived shipping fee.
#pragma once

#include <wx/string.h>

class Coupon
{
public:
    enum Type { kFixed = 0, kPercent = 1, kShipping = 2 };

    Coupon(int type, int tenantId, int amount, const wxString& provides, const wxString& requirement);

    // The reduction on base: fixed → the amount; percent → lround(base ×
    // amount / 10000); shipping → 0 (the basket waives the shipping fee).
    int Value(int base) const;

    // "fixed", "percent" or "shipping"; false for any other text, leaving type
    // unchanged.
    static bool ParseType(const wxString& text, int& type);

    int GetType() const { return m_type; }
    // The tenant the coupon was issued for; -1 when the document named none.
    int GetTenantId() const { return m_tenantId; }
    // Cents (fixed) or hundredths of a percent (percent); never 0.
    int GetAmount() const { return m_amount; }
    const wxString& GetProvides() const { return m_provides; }
    const wxString& GetRequires() const { return m_requires; }

private:
    int m_type;
    int m_tenantId;
    int m_amount;
    wxString m_provides;
    wxString m_requires;
};
