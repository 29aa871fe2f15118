// The online checks as start-up runs them: when the check interval has
// passed, the price list and the remote template index are fetched, put in
// place and reloaded, and the update list decides about a new version;
// otherwise only a missing price list or template index is fetched.
#pragma once

#include "catalogue/OnlineChecks.h"

class PriceListFile;
class TemplateManager;
class UserPrefsFile;

// How fetching one of the online documents went.
enum class Renewal { kNotFetched, kRenewed, kRefused };

// Fetches the price list; only an answer that reads as a price list is put
// in place and loaded (kRefused otherwise). The downloaded file is deleted.
Renewal RenewPriceList(PriceListFile& priceList);
// The same for the remote template index.
Renewal RenewTemplateIndex(TemplateManager& templates);

// The preferences must be loaded. Answers the downloaded update list's path
// when an update is to be installed (the caller starts the updater with it),
// else an empty text. The preferences are written after an update check.
wxString RunOnlineChecks(UserPrefsFile& prefsFile, PriceListFile& priceList, TemplateManager& templates,
                         const wxString& remoteIndexPath, const UpdateQuestion& ask = AskToUpdate);
