// The fees of a shipment or of one product shipped alone: shipping method,
// VAT rate, shipping fee, payment fee (VAT included) and an extra fee passed
// on without VAT. Each amount is -1 when no weight band (or no product price)
// was found. Made by the price model; the caller owns it.
#pragma once

#include "catalogue/Money.h"

class ShippingFees
{
public:
    ShippingFees(int method, int vatRate, const Money& shippingFee, const Money& paymentFee, const Money& extraFee)
        : m_method(method), m_vatRate(vatRate), m_shippingFee(shippingFee), m_paymentFee(paymentFee),
          m_extraFee(extraFee)
    {
    }

    // 0 "Post", 1 "DHL"; 0 when no band was found.
    int GetMethod() const { return m_method; }
    int GetVatRate() const { return m_vatRate; }
    const Money& GetShippingFee() const { return m_shippingFee; }
    const Money& GetPaymentFee() const { return m_paymentFee; }
    const Money& GetExtraFee() const { return m_extraFee; }

private:
    int m_method;
    int m_vatRate;
    Money m_shippingFee;
    Money m_paymentFee;
    Money m_extraFee;
};
