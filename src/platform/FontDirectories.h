// The folders that hold the system's installed fonts, as fontconfig knows them.
#pragma once

#include <wx/arrstr.h>

// fontconfig's font directories (the configured ones and the sub-folders it
// scanned below them) in fontconfig's order, only those that exist. Empty when
// fontconfig cannot be initialised.
wxArrayString ListFontDirectories();
