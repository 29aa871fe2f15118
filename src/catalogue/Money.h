// An amount of money: whole cents in signed 32 bits with the price list's
// currency text. The amount -1 means "not available" (no price, no fee).
#pragma once

#include <wx/string.h>

class Money
{
public:
    Money(int amount, const wxString& currency) : m_amount(amount), m_currency(currency) {}

    int GetAmount() const { return m_amount; }
    void SetAmount(int amount) { m_amount = amount; }
    const wxString& GetCurrency() const { return m_currency; }

private:
    int m_amount;
    wxString m_currency;
};

// "EUR 12,34" or "EUR -0,05": the currency, a blank, the amount with a
// decimal comma and no thousands separator. Every price the user sees is
// formatted this way.
wxString FormatMoney(const Money& money);
