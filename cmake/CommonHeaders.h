// Included first by every source of the project (the build passes it with
// -include): the toolkit and the standard headers that nearly every file uses.
#pragma once

#include <wx/wx.h>
#include <wx/string.h>
#include <wx/hashmap.h>
#include <wx/list.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
