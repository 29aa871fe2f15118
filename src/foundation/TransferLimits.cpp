/*
 * One file-local object holds the default limits; SetDefault overwrites it by copy.
 */
#include "foundation/TransferLimits.h"

namespace {
TransferLimits s_default;
}

const TransferLimits& TransferLimits::GetDefault()
{
    return s_default;
}

void TransferLimits::SetDefault(const TransferLimits& limits)
{
    s_default = limits;
}
