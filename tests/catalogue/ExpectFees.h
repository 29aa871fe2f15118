// Compares a fees record with the values a test worked out.
#pragma once

#include "catalogue/ShippingFees.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct ExpectedFees {
    int method;
    int vat;
    int shipping;
    int payment;
    int extra;
};

// Takes over the record the price model made.
inline void ExpectFees(ShippingFees* made, const ExpectedFees& expected, const std::string& what)
{
    std::unique_ptr<ShippingFees> fees(made);
    EXPECT_EQ(fees->GetMethod(), expected.method) << what;
    EXPECT_EQ(fees->GetVatRate(), expected.vat) << what;
    EXPECT_EQ(fees->GetShippingFee().GetAmount(), expected.shipping) << what;
    EXPECT_EQ(fees->GetPaymentFee().GetAmount(), expected.payment) << what;
    EXPECT_EQ(fees->GetExtraFee().GetAmount(), expected.extra) << what;
}
