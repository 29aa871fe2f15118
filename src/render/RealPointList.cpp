/*
 * Emits the member code of the real-point list from the toolkit's list implementation.
 */
#include "render/RealPointList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(RealPointList);
