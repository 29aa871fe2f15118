/*
 * Emits the member code of the point list from the toolkit's list implementation.
 */
#include "render/PointList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(PointList);
