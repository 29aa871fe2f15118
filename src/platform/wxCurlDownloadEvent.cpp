/*
 * Defines the download progress event type and builds its events from the shared byte counts.
 */
#include "platform/wxCurlDownloadEvent.h"

wxDEFINE_EVENT(wxCURL_DOWNLOAD_EVENT, wxCurlDownloadEvent);

wxCurlDownloadEvent::wxCurlDownloadEvent(int id, double totalBytes, double transferredBytes)
    : wxCurlProgressEvent(wxCURL_DOWNLOAD_EVENT, id, totalBytes, transferredBytes)
{
}
