// The online checks of start-up: once the check interval of the user
// preferences has passed, the price list, the remote template index and the
// update list are fetched from the tenant's servers, each inside the modal
// download dialog (see WebRequest), and the update list decides whether a
// new program version is to be installed. GUI thread only; failures stay
// silent and start-up goes on with the files it has.
#pragma once

#include <wx/string.h>

#include <functional>

class UserPrefs;

// True when more than the check interval has passed since the last update
// (seconds of local time, as wxGetLocalTime counts them); equality is not enough.
bool IsOnlineCheckDue(const UserPrefs& prefs, long long now);
bool IsOnlineCheckDue(const UserPrefs& prefs);

// The downloaded price list or remote template index; the caller owns the
// file. Empty when the download failed.
wxString FetchPriceList();
wxString FetchTemplateIndex();

// Asked with the offered version's description; true to install it.
using UpdateQuestion = std::function<bool(const wxString& description)>;
// The question box of the update check: Yes installs.
bool AskToUpdate(const wxString& description);

// Fetches the update list; once it has arrived the last update time becomes
// now. Answers the downloaded list's path when a new version is to be
// installed (the file stays for the updater), else an empty text (the file
// is deleted). A version that is not mandatory is installed only when ask
// says so.
wxString CheckForUpdate(UserPrefs& prefs, const UpdateQuestion& ask = AskToUpdate);
