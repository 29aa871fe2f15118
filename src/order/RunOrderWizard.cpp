#include "order/RunOrderWizard.h"

// The order pages come with the order workflow; until then no order starts.
bool RunOrderWizard(wxWindow*)
{
    return false;
}
