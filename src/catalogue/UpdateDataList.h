// The entries of an update list in file order. Made by the reader with
// DeleteContents(true): the list deletes its entries.
#pragma once

#include "catalogue/UpdateData.h"

#include <wx/list.h>

WX_DECLARE_LIST(UpdateData, UpdateDataList);
