// The saved matrices of an anti-aliased context, most recent first; the list
// owns its items (created with DeleteContents on).
#pragma once

#include <agg_trans_affine.h>

#include <wx/list.h>

WX_DECLARE_LIST(agg::trans_affine, TransAffineList);
