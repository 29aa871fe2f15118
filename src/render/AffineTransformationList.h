// The saved matrices of a device-context context, most recent first; the
// list owns its items (created with DeleteContents on).
#pragma once

#include "render/AffineTransformation.h"

#include <wx/list.h>

WX_DECLARE_LIST(AffineTransformation, AffineTransformationList);
