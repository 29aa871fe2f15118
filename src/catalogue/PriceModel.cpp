#include "catalogue/PriceModel.h"

#include <wx/time.h>

bool PriceModel::IsExpired() const
{
    // The expiry counts local-time seconds, so the clock is read the same way.
    return Expires() < wxGetLocalTime();
}
