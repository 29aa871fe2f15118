/*
 * Makes sure a template object's package is present, asking the user before any download. A local
 * package that validates passes at once. A local package that fails validation has the index
 * saved, and both it and a remote package lead to a yes/no question with estimated times, then to
 * the download dialog. The package is marked installed only after the dialog ends with OK, and the
 * result is then whether the local index could be saved.
 */
#include "order/EnsureTemplatePackage.h"

#include "catalogue/TemplateManager.h"
#include "catalogue/TemplateObject.h"
#include "catalogue/TemplatePackage.h"
#include "dialogs/MultiDownloadDialog.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <cstdint>

namespace {
// Bytes a line carries in a minute: 16 Mbit/s, 1 Mbit/s and 64 kbit/s.
constexpr std::uint64_t kDsl16000PerMinute = 120000000;
constexpr std::uint64_t kDsl1000PerMinute = 7500000;
constexpr std::uint64_t kIsdnPerMinute = 480000;

// Integer division plus one, so the estimate is at least one minute and rounds up even on exact
// fits. For 300,000,000 bytes this gives 3 minutes on DSL-16000, 41 on DSL-1000 and 626 on ISDN.
unsigned long long Minutes(std::uint64_t size, std::uint64_t perMinute)
{
    return size / perMinute + 1;
}

bool AskForDownload(wxWindow* parent, const TemplatePackage& package, std::uint64_t size, const wxString& phrase)
{
    const wxString question = wxString::Format(
        wxString::FromUTF8("Für %s müssen Sie einmalig das Vorlagenpaket \"%s\" herunterladen.\n"
                           "Der Download ist kostenlos. Die Downloadzeit beträgt ungefähr:\n"
                           "%llu Minute(n) mit DSL-16000\n%llu Minute(n) mit DSL-1000\n%llu Minute(n) mit ISDN"),
        phrase, package.GetDisplayName(), Minutes(size, kDsl16000PerMinute), Minutes(size, kDsl1000PerMinute),
        Minutes(size, kIsdnPerMinute));
    // Without an application object the message box has an empty caption.
    const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString();
    return wxMessageBox(question, caption, wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}
}

bool EnsureTemplatePackageByName(TemplateManager& manager, wxWindow* parent, const wxString& path,
                                 const wxString& phrase)
{
    // An unknown path gives false without any question.
    TemplateObject* object = manager.FindObjectByFile(path);
    return object && EnsureTemplatePackage(manager, parent, *object, phrase);
}

bool EnsureTemplatePackage(TemplateManager& manager, wxWindow* parent, TemplateObject& object,
                           const wxString& phrase)
{
    TemplatePackage* package = object.GetPackage();
    if (!package)
        return false;
    if (!package->IsRemote()) {
        if (manager.ValidatePackage(*package))
            return true;
        // The index is saved here even when the user then declines the download.
        manager.SaveLocalIndex();
    }
    if (!AskForDownload(parent, *package, package->TotalSize(), phrase))
        return false;
    MultiDownloadDialog download(manager, *package, parent, "Vorlagen herunterladen");
    if (download.ShowModal() != wxID_OK)
        return false;
    // A download dialog that ended other than with OK returns above, so a cancelled download
    // leaves the package unmarked.
    manager.MarkInstalled(*package);
    return manager.SaveLocalIndex();
}
