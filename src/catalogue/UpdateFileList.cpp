/*
 * Generates the implementation of the list class declared in the header.
 */
#include "catalogue/UpdateFileList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(UpdateFileList);
