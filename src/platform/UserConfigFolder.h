// The per-user folder of the program's own files: $XDG_CONFIG_HOME/lorvanta/,
// or ~/.config/lorvanta/ when that variable is not set or empty.
#pragma once

#include <wx/string.h>

// The folder's path, ending in "/"; the folder is created with mode 0700 when
// it does not exist yet (creating it may fail: its files then cannot be
// written). Read anew on every call; safe from any thread.
wxString GetUserConfigFolder();
