// An owning list of integer points (created with DeleteContents on).
#pragma once

#include <wx/gdicmn.h>
#include <wx/list.h>

WX_DECLARE_LIST(wxPoint, PointList);
