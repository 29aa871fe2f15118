/*
 * Runs the start-up downloads against the current tenant's server addresses, and compares the
 * installed update entry with the offered one to decide whether a new version is installed.
 */
#include "catalogue/OnlineChecks.h"

#include "catalogue/Mandant.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UpdateCheck.h"
#include "catalogue/UpdateData.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/WebRequest.h"
#include "foundation/URL.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/time.h>

#include <memory>

namespace {
const char* const kUpdateQuestion =
    "Es gibt eine neue Programmversion. Aktualisieren Sie jetzt!\n"
    "So erhalten Sie kostenlos noch mehr Funktionen (dauert nur wenige Sekunden)!\n\n%s";

// One document from a server address of the tenant.
wxString Fetch(const wxString& (Mandant::*address)() const)
{
    // Without a tenant no request is made, and the empty text reads as a failed download.
    const Mandant* tenant = ResourceRegistry::GetTenant();
    return tenant ? RunWebRequest(URL((tenant->*address)())) : wxString();
}
}

bool IsOnlineCheckDue(const UserPrefs& prefs, long long now)
{
    // The difference must be strictly greater: with last update 1000 and interval 3600, now 4600
    // is not due but 4601 is.
    return now - prefs.GetLastUpdate() > prefs.GetCheckInterval();
}

bool IsOnlineCheckDue(const UserPrefs& prefs)
{
    return IsOnlineCheckDue(prefs, wxGetLocalTime());
}

wxString FetchPriceList()
{
    return Fetch(&Mandant::GetPriceURL);
}

wxString FetchTemplateIndex()
{
    return Fetch(&Mandant::GetTemplateURL);
}

bool AskToUpdate(const wxString& description)
{
    // Without an application object the box gets an empty title.
    const wxString title = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString();
    return wxMessageBox(wxString::Format(kUpdateQuestion, description), title, wxYES_NO | wxICON_QUESTION) == wxYES;
}

wxString CheckForUpdate(UserPrefs& prefs, const UpdateQuestion& ask)
{
    const wxString path = Fetch(&Mandant::GetUpdateURL);
    if (path.empty())
        return wxString();
    // The list has arrived: the next check waits for the interval, whatever follows.
    prefs.SetLastUpdate(wxGetLocalTime());

    const std::unique_ptr<UpdateData> installed(
        ReadUpdateEntry(ResourceRegistry::DataFileName(DataFile::UpdateList)));
    const std::unique_ptr<UpdateData> offered(ReadUpdateEntry(path));
    // The short-circuit order means ask is called only when the update is due and not mandatory,
    // so the user is never asked about a version that would not be installed.
    const bool install = IsUpdateDue(installed.get(), offered.get(), wxGetCwd()) &&
                         (offered->IsMandatory() || ask(offered->GetDescription()));
    if (install)
        return path;
    // When the update is not due or is declined, the downloaded list is deleted.
    wxRemoveFile(path);
    return wxString();
}
