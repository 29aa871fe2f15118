/*
 * Builds the common progress event, which stores the total and the transferred byte counts.
 */
#include "platform/wxCurlProgressEvent.h"

wxCurlProgressEvent::wxCurlProgressEvent(wxEventType type, int id, double totalBytes,
                                         double transferredBytes)
    : wxEvent(id, type), m_totalBytes(totalBytes), m_transferredBytes(transferredBytes)
{
}
