/*
 * Holds one basket line and owns two things: a reference on the document, released on destruction,
 * and the last ItemPrice handed to it.
 */
#include "order/ProductEntry.h"

#include "book/Book.h"
#include "book/persistence/BookFiles.h"
#include "catalogue/ItemPrice.h"

ProductEntry::ProductEntry(Book* document, WorkMode* workMode, unsigned quantity, const wxArrayString& optionNames)
    : m_document(document), m_workMode(workMode), m_quantity(quantity), m_optionNames(optionNames)
{
    // Every option name starts with an empty value, so SetOption accepts only these names.
    for (const wxString& name : optionNames)
        m_options[name] = wxString();
}

ProductEntry::~ProductEntry()
{
    ReleaseBook(m_document);
}

const wxString& ProductEntry::GetFilePath() const
{
    return m_document->GetPath();
}

wxString ProductEntry::GetOption(const wxString& name) const
{
    const auto found = m_options.find(name);
    return found == m_options.end() ? wxString() : found->second;
}

bool ProductEntry::SetOption(const wxString& name, const wxString& value)
{
    const auto found = m_options.find(name);
    if (found == m_options.end())
        return false;
    found->second = value;
    return true;
}

void ProductEntry::SetCoupon(const wxString& code, int amount)
{
    m_couponCode = code;
    m_couponAmount = amount;
}

void ProductEntry::SetItemPrice(ItemPrice* price)
{
    m_itemPrice.reset(price);
}

int64_t ProductEntry::GetValue() const
{
    if (!m_itemPrice)
        return -1;
    // Price minus quantity discount, computed in 64 bits after widening the first operand; an
    // entry never priced gives -1.
    return static_cast<int64_t>(m_itemPrice->GetPrice().GetAmount()) - m_itemPrice->GetDiscount().GetAmount();
}
