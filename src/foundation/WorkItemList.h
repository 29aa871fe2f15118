// Pending work items in arrival order. The list does not delete its items;
// the BackgroundThread deletes each one explicitly.
#pragma once

#include "foundation/WorkItem.h"

#include <wx/list.h>

WX_DECLARE_LIST(WorkItem, WorkItemList);
