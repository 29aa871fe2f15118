#include "app/OnlineStartup.h"

#include "catalogue/PriceListFile.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsFile.h"

#include <wx/filefn.h>

namespace {
// Fetches one document and hands it to replace, which reads it and puts it in
// place only when it reads; the downloaded file is deleted in any case.
template <class Replace>
Renewal Renew(const wxString& downloaded, Replace replace)
{
    if (downloaded.empty())
        return Renewal::kNotFetched;
    const bool replaced = replace(downloaded);
    wxRemoveFile(downloaded);
    return replaced ? Renewal::kRenewed : Renewal::kRefused;
}
}

Renewal RenewPriceList(PriceListFile& priceList)
{
    return Renew(FetchPriceList(), [&priceList](const wxString& file) { return priceList.Replace(file); });
}

Renewal RenewTemplateIndex(TemplateManager& templates)
{
    return Renew(FetchTemplateIndex(), [&templates](const wxString& file) { return templates.ReplaceRemoteIndex(file); });
}

wxString RunOnlineChecks(UserPrefsFile& prefsFile, PriceListFile& priceList, TemplateManager& templates,
                         const wxString& remoteIndexPath, const UpdateQuestion& ask)
{
    UserPrefs& prefs = *prefsFile.GetUserPrefs();
    const bool due = IsOnlineCheckDue(prefs);
    // An answer that is no price list or template index (a portal page, a
    // proxy's error, a cut-off file) leaves the cached file and what was read
    // from it alone.
    bool refused = false;
    if (due || !wxFileExists(priceList.GetPath()))
        refused |= RenewPriceList(priceList) == Renewal::kRefused;
    if (due || !wxFileExists(remoteIndexPath))
        refused |= RenewTemplateIndex(templates) == Renewal::kRefused;
    if (!due)
        return wxString();
    const long long lastUpdate = prefs.GetLastUpdate();
    const wxString update = CheckForUpdate(prefs, ask);
    // The next start checks again after such an answer.
    if (refused)
        prefs.SetLastUpdate(lastUpdate);
    prefsFile.Save();
    return update;
}
