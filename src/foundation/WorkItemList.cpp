/*
 * Instantiates the wx list class declared for work items in the header.
 */
#include "foundation/WorkItemList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(WorkItemList);
