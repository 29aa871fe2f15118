// Hands a new program version over to the setup program. The files of the
// update list's entry for this platform, the setup program "LorvantaSetup"
// among them, are fetched over verified HTTPS from where the list names
// them, checked against the list's sizes and MD5 digests and written into a
// new folder of the user's own (mode 0700) in the temporary folder; the
// setup program is then started from there, without a shell, with the path
// of a copy of the list beside it and the program folder. On success the
// folder stays for the setup program; on any failure it is removed again.
// GUI thread only (every download runs through RunWebRequest, that is the
// modal download dialog).
//
// Start-up calls it in the online-check step, when CheckForUpdate answered
// the path of a downloaded list, with the absolute executable path of the
// directory step and the address the list was fetched from:
//
//     const wxString update = RunOnlineChecks(...);
//     if (!update.empty()) {
//         if (StartUpdater(update, programPath, ResourceRegistry::GetTenant()->GetUpdateURL()))
//             return false;   // the setup program takes over
//         wxMessageBox("Fehler beim Starten des Update-Programms.", GetAppDisplayName(),
//                      wxOK | wxICON_EXCLAMATION);
//         wxRemoveFile(update);
//     }
//
// Every HTTPS transfer verifies its peer, so a list that came from an
// "https" address came over a verified connection; a list from any other
// address is not acted on.
#pragma once

#include <wx/string.h>

// True when the setup program was started; false when the list or its
// address is not acceptable, a file cannot be fetched, does not match the
// list or cannot be written, or the program cannot be started. The list
// file itself is left alone.
bool StartUpdater(const wxString& listPath, const wxString& programPath, const wxString& listAddress);
