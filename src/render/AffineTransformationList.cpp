/*
 * Generates the list class's code, which wxWidgets needs in one source file.
 */
#include "render/AffineTransformationList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(AffineTransformationList);
