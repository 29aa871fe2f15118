/*
 * Downloads a URL synchronously into a fresh temporary file, returning its path, or an empty
 * string once the partial file is removed.
 */
#include "DownloadNow.h"

#include "foundation/FileDownload.h"
#include "foundation/FileUtils.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <memory>

wxString DownloadNow(const URL& url)
{
    const wxString path = wxFileName::CreateTempFileName(GetTempFolder() + "lvt");
    std::unique_ptr<FileDownload> download(CreateFileDownload(url, wxString(), wxString()));
    if (download->Download(path))
        return path;
    wxRemoveFile(path);
    return wxString();
}
