/*
 * CreateFileUpload chooses the upload kind by the address's leading characters.
 */
#include "foundation/FileUpload.h"

#include "foundation/CurlFileUpload.h"
#include "foundation/CurlHttpFileUpload.h"
#include "foundation/CurlSftpFileUpload.h"
#include "foundation/Network.h"
#include "foundation/TransferLimits.h"
#include "foundation/URL.h"

FileUpload* CreateFileUpload(const URL& url, const wxString& user, const wxString& password)
{
    wxString address = url.ToString();
    // The folder address ends in "/" so that remote names can follow it.
    if (!address.EndsWith("/"))
        address += "/";
    FileUpload* upload = nullptr;
    if (address.StartsWith("ftp"))
        upload = new CurlFileUpload(address, user, password);
    else if (address.StartsWith("sftp") || address.StartsWith("scp"))
        upload = new CurlSftpFileUpload(address, user, password);
    else
        upload = new CurlHttpFileUpload(address, user, password);
    upload->SetProxy(GetSystemHttpProxy());
    upload->SetLimits(TransferLimits::GetDefault());
    return upload;
}
