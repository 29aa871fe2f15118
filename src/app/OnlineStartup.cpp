#include "app/OnlineStartup.h"

#include "catalogue/PriceListFile.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/UserPrefsFile.h"

#include <wx/filefn.h>

namespace {
// Puts the downloaded file in the target's place: copied beside it first and
// then renamed over it, so a failed copy leaves the old file whole. The
// downloaded file is deleted in any case. False when nothing was downloaded
// or the target could not be replaced.
bool ReplaceWith(const wxString& downloaded, const wxString& target)
{
    if (downloaded.empty())
        return false;
    const wxString temporary = target + ".neu";
    const bool replaced = wxCopyFile(downloaded, temporary) && wxRenameFile(temporary, target, true);
    if (!replaced && wxFileExists(temporary))
        wxRemoveFile(temporary);
    wxRemoveFile(downloaded);
    return replaced;
}
}

wxString RunOnlineChecks(UserPrefsFile& prefsFile, PriceListFile& priceList, TemplateManager& templates,
                         const wxString& remoteIndexPath, const UpdateQuestion& ask)
{
    UserPrefs& prefs = *prefsFile.GetUserPrefs();
    const bool due = IsOnlineCheckDue(prefs);
    if ((due || !wxFileExists(priceList.GetPath())) && ReplaceWith(FetchPriceList(), priceList.GetPath()))
        priceList.Load();
    if ((due || !wxFileExists(remoteIndexPath)) && ReplaceWith(FetchTemplateIndex(), remoteIndexPath))
        templates.Reload();
    if (!due)
        return wxString();
    const wxString update = CheckForUpdate(prefs, ask);
    prefsFile.Save();
    return update;
}
