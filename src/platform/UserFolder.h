// The per-user folder where the program keeps the preferences, the cached
// price list, the template indexes, the downloaded templates and the SSH
// known-hosts file. Every caller goes through here, so all agree on it.
#pragma once

#include <wx/string.h>

// $XDG_CONFIG_HOME/lorvanta/, or ~/.config/lorvanta/ when that variable is
// unset or not an absolute path; always ending in "/".
wxString GetUserFolder();
// Creates the per-user folder and its missing parents; the folder itself gets
// mode 0700. False when it does not exist afterwards.
bool CreateUserFolder();
