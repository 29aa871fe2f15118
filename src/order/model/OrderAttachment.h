// A file that travels with an order: its kind, its name in the order file
// set and its size in bytes.
#pragma once

#include "order/model/OwningList.h"

#include <wx/string.h>

#include <cstdint>

class OrderAttachment
{
public:
    enum Type { kData = 0, kInvoice = 1, kPages = 2, kCover = 3 };

    OrderAttachment(int type, const wxString& fileName, int64_t fileSize)
        : m_type(type), m_fileName(fileName), m_fileSize(fileSize)
    {
    }

    int GetType() const { return m_type; }
    const wxString& GetFileName() const { return m_fileName; }
    int64_t GetFileSize() const { return m_fileSize; }

private:
    int m_type;
    wxString m_fileName;
    int64_t m_fileSize;
};

using OrderAttachmentList = OwningList<OrderAttachment>;

// 0 "data", 1 "invoice", 2 "pages", 3 "cover"; any other type the empty text.
wxString AttachmentTypeName(int type);
