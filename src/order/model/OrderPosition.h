// One ordered product of an order: what the order system needs to know of
// the document (product, variant, binding, pages, file, creation, layout
// digest, template package), the copies, its promotion code, the chosen
// price options and the package files that carry it.
#pragma once

#include "order/model/OrderAttachment.h"
#include "order/model/OwningList.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <utility>
#include <vector>

class Book;

// Option name to value, in the order the options were set.
using PositionAttributes = std::vector<std::pair<wxString, wxString>>;

class OrderPosition
{
public:
    // Reads the document's fields now; the document is not owned and stays
    // alive while the order runs.
    OrderPosition(const Book& document, int64_t copyCount);

    const Book& GetDocument() const { return m_document; }
    const wxString& GetProductName() const { return m_productName; }
    const wxString& GetProductVariant() const { return m_productVariant; }
    // The cover's name, or "none".
    const wxString& GetProductBinding() const { return m_productBinding; }
    int64_t GetPageCount() const { return m_pageCount; }
    int64_t GetCopyCount() const { return m_copyCount; }
    // The file's name and extension, no folder; empty without a file.
    const wxString& GetFileName() const { return m_fileName; }
    // Invalid when the document has no creation time.
    const wxDateTime& GetCreationDate() const { return m_creationDate; }
    const wxString& GetConfigurationHash() const { return m_configurationHash; }
    const wxString& GetClientVersion() const { return m_clientVersion; }
    const wxString& GetClientPlatform() const { return m_clientPlatform; }
    const wxString& GetTemplatePackage() const { return m_templatePackage; }

    const wxString& GetPromotionCode() const { return m_promotionCode; }
    void SetPromotionCode(const wxString& code) { m_promotionCode = code; }

    const PositionAttributes& GetAttributes() const { return m_attributes; }
    // Replaces the value of an attribute already set.
    void SetAttribute(const wxString& name, const wxString& value);

    // Takes over attachment; null is ignored.
    void AddAttachment(OrderAttachment* attachment) { m_attachments.Add(attachment); }
    void ClearAttachments() { m_attachments.Clear(); }
    size_t GetAttachmentCount() const { return m_attachments.GetCount(); }
    // Null past the end.
    OrderAttachment* GetAttachment(size_t index) const { return m_attachments.Get(index); }

private:
    const Book& m_document;
    wxString m_productName;
    wxString m_productVariant;
    wxString m_productBinding;
    int64_t m_pageCount;
    int64_t m_copyCount;
    wxString m_promotionCode;
    wxString m_fileName;
    wxDateTime m_creationDate;
    wxString m_configurationHash;
    wxString m_clientVersion;
    wxString m_clientPlatform;
    wxString m_templatePackage;
    PositionAttributes m_attributes;
    OrderAttachmentList m_attachments;
};

using OrderPositionList = OwningList<OrderPosition>;
