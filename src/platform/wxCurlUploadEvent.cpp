/*
 * Defines the upload progress event type; its events carry the counts of sent bytes.
 */
#include "platform/wxCurlUploadEvent.h"

wxDEFINE_EVENT(wxCURL_UPLOAD_EVENT, wxCurlUploadEvent);

wxCurlUploadEvent::wxCurlUploadEvent(int id, double totalBytes, double transferredBytes)
    : wxCurlProgressEvent(wxCURL_UPLOAD_EVENT, id, totalBytes, transferredBytes)
{
}
