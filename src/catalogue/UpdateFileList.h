// The files of one update list entry in file order. The list does not delete
// its items; the entry (UpdateData) does.
#pragma once

#include "catalogue/UpdateFile.h"

#include <wx/list.h>

WX_DECLARE_LIST(UpdateFile, UpdateFileList);
