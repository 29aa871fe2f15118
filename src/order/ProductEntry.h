// One product line of the order basket: the document with the reference the
// entry holds, its work mode, the quantity, the chosen price options, the
// coupon applied to it and its price from the basket's last recompute. Made
// by OrderBasket::AddProduct only.
#pragma once

#include "foundation/StringMap.h"

#include <wx/arrstr.h>

#include <cstdint>
#include <memory>

class Book;
class ItemPrice;
class WorkMode;

class ProductEntry
{
public:
    // Takes over one reference of document; the options start with the
    // given names and empty values.
    ProductEntry(Book* document, WorkMode* workMode, unsigned quantity, const wxArrayString& optionNames);
    // Releases the document's reference.
    ~ProductEntry();
    ProductEntry(const ProductEntry&) = delete;
    ProductEntry& operator=(const ProductEntry&) = delete;

    Book& GetDocument() const { return *m_document; }
    // The document's file path, which names the entry.
    const wxString& GetFilePath() const;
    // Null when the application had none for the document's product kind.
    WorkMode* GetWorkMode() const { return m_workMode; }

    unsigned GetQuantity() const { return m_quantity; }
    void SetQuantity(unsigned quantity) { m_quantity = quantity; }

    // Option name to chosen value name; an empty value adds nothing.
    const StringMap& GetOptions() const { return m_options; }
    // The option names in the price list's order.
    const wxArrayString& GetOptionNames() const { return m_optionNames; }
    // Empty when the option is not chosen or not held.
    wxString GetOption(const wxString& name) const;
    // Stores value when the entry holds an option of that name; false otherwise.
    bool SetOption(const wxString& name, const wxString& value);

    const wxString& GetCouponCode() const { return m_couponCode; }
    int GetCouponAmount() const { return m_couponAmount; }
    void SetCoupon(const wxString& code, int amount);
    void ClearCoupon() { SetCoupon(wxString(), 0); }

    // Null before the first recompute.
    const ItemPrice* GetItemPrice() const { return m_itemPrice.get(); }
    void SetItemPrice(ItemPrice* price);
    // Item price − quantity discount: the value that ranks the entry for a
    // product coupon; -1 and below when the entry has no price.
    int64_t GetValue() const;
    // Value − coupon amount.
    int64_t GetNet() const { return GetValue() - m_couponAmount; }

private:
    Book* m_document;
    WorkMode* m_workMode;
    unsigned m_quantity;
    wxArrayString m_optionNames;
    StringMap m_options;
    wxString m_couponCode;
    int m_couponAmount = 0;
    std::unique_ptr<ItemPrice> m_itemPrice;
};
