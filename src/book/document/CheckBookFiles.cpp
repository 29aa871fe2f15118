/*
 * Checks a book's pictures and fonts, tells the user in message boxes captioned with the book's
 * path, and returns one of three results. Missing pictures come first. Interactively, the user may
 * name a new folder, and the check repeats until nothing is missing or the user declines. Changed
 * pictures come next: in interactive mode they are refreshed and count as repaired, otherwise as
 * missing. Missing fonts come last and always count as missing. The result is complete only when
 * nothing was found and nothing was relocated.
 */
#include "book/document/CheckBookFiles.h"

#include "book/Book.h"

#include <wx/arrstr.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace {

constexpr size_t kListedNames = 10;

// The first ten names, each on a line, and "..." when there are more.
wxString NameList(const wxArrayString& names)
{
    wxString text;
    // With 12 names, the text is the first 10 lines followed by "...".
    for (size_t i = 0; i < names.size() && i < kListedNames; ++i)
        text << names[i] << '\n';
    if (names.size() > kListedNames)
        text << "...\n";
    return text;
}

int ShowBox(const Book& book, wxWindow* parent, const wxString& text, long style)
{
    return wxMessageBox(text, book.GetPath(), style, parent);
}

void ShowOkBox(const Book& book, wxWindow* parent, const wxString& text)
{
    ShowBox(book, parent, text, wxOK | wxICON_EXCLAMATION);
}

// Asks for the file of the missing picture in its new folder and re-points
// every picture below its old folder there. False when the user cancelled.
bool AskForNewFolder(Book& book, wxWindow* parent, const wxString& missing)
{
    const wxFileName picture(missing);
    const wxString name = picture.GetFullName();
    // The filter's pattern uses the picture's extension, or any extension without one. The user
    // may pick another file with it, since only the chosen file's folder is used.
    const wxString extension = picture.HasExt() ? picture.GetExt() : wxString("*");
    wxFileDialog dialog(parent, wxString::Format("Bitte geben Sie das Verzeichnis an, in dem sich %s befindet", name),
                        wxString(), name, wxString::Format("%s|*.%s", name, extension),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Both prefixes keep the volume, so moving to another drive is covered.
    const wxString oldPrefix = picture.GetPath(wxPATH_GET_VOLUME);
    const wxString newPrefix = wxFileName(dialog.GetPath()).GetPath(wxPATH_GET_VOLUME);
    book.ReplaceImagePath(oldPrefix, newPrefix);
    return true;
}

BookFilesResult ReportChanged(Book& book, wxWindow* parent, bool interactive, const wxArrayString& changed)
{
    wxString text = wxString::FromUTF8("Folgende Bilddateien haben Sie verändert:\n\n") + NameList(changed);
    // Without interaction, as when saving, changed pictures are reported as missing.
    if (!interactive) {
        text << wxString::FromUTF8(
            "\nBitte öffnen Sie dieses Dokument erneut und prüfen Sie diese Bildboxen oder Hintergründe noch einmal.");
        ShowOkBox(book, parent, text);
        return kBookFilesMissing;
    }
    // Interactively, the images are refreshed before the report, which then counts as a repair.
    book.RefreshImages();
    text << wxString::FromUTF8("\nSie haben eventuell einige Ihre Fotos nachträglich optimiert. Das Programm hat "
                               "den Ausschnitt dieser Bilder korrigiert.\nFalls Sie Änderungen vorgenommen haben, "
                               "prüfen Sie bitte diese Bildboxen oder Hintergründe noch einmal.");
    ShowOkBox(book, parent, text);
    return kBookFilesRepaired;
}

bool ReportMissingFonts(Book& book, wxWindow* parent)
{
    wxArrayString fonts;
    book.CollectFonts(fonts);
    // Any collected name makes the report and the missing result.
    if (fonts.empty())
        return false;
    ShowOkBox(book, parent,
              "Folgende Schriftarten konnten nicht gefunden werden:\n\n" + NameList(fonts) +
                  wxString::FromUTF8("\nBitte überprüfen Sie die Textboxen und wählen Sie eine andere Schriftart."));
    return true;
}

} // namespace

BookFilesResult CheckBookFiles(Book& book, wxWindow* parent, bool interactive)
{
    bool relocated = false;
    // One new folder may place only some pictures, so the check runs again after each relocation,
    // each time asking only about the first missing name.
    for (;;) {
        wxArrayString missing;
        wxArrayString changed;
        book.CheckImages(&missing, &changed);
        if (!missing.empty()) {
            wxString text = "Folgende Bilder konnten nicht gefunden werden:\n\n" + NameList(missing) +
                            wxString::FromUTF8(
                                "Mögliche Ursachen sind:\n"
                                "- Die Bilder wurden nachträglich in einen anderen Ordner verschoben.\n"
                                "- Die Bilder liegen auf einem externen Datenspeicher, der nicht zur Verfügung steht.\n"
                                "- Sie haben neue Namen für die Bilder vergeben.");
            if (!interactive) {
                ShowOkBox(book, parent, text);
                return kBookFilesMissing;
            }
            text << wxString::FromUTF8("\nMöchten Sie den neuen Ort der Bilder angeben?");
            if (ShowBox(book, parent, text, wxYES_NO | wxICON_QUESTION) != wxYES)
                return kBookFilesMissing;
            if (!AskForNewFolder(book, parent, missing[0]))
                return kBookFilesMissing;
            // Remembered so that a later pass that finds nothing returns repaired rather than
            // complete.
            relocated = true;
            continue;
        }
        // Changed pictures are reported only once none are missing. With changed pictures, this
        // call never gets to the font check.
        if (!changed.empty())
            return ReportChanged(book, parent, interactive, changed);
        if (ReportMissingFonts(book, parent))
            return kBookFilesMissing;
        return relocated ? kBookFilesRepaired : kBookFilesComplete;
    }
}
