/*
 * Generates the implementation of the list class declared by WX_DECLARE_LIST in the header.
 */
#include "catalogue/UpdateDataList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(UpdateDataList);
