/*
 * Defines the functions of the saved-matrix list declared alongside.
 */
#include "render/TransAffineList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(TransAffineList);
