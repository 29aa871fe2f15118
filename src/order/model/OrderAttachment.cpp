/*
 * Maps an attachment type number to its name, empty outside 0 to 3.
 */
#include "order/model/OrderAttachment.h"

wxString AttachmentTypeName(int type)
{
    static const char* const kNames[] = {"data", "invoice", "pages", "cover"};
    return type >= 0 && type < 4 ? wxString(kNames[type]) : wxString();
}
