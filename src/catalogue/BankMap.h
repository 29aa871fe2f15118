// Answers of the BIC check service by query text (no key order).
#pragma once

#include <wx/hashmap.h>

WX_DECLARE_STRING_HASH_MAP(int, BankMap);
