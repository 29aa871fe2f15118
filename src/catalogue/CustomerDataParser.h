// Reads a CustomerData element back into a new CustomerData. It is handed the
// element as a sub-delegate by the preferences and book readers. Besides the
// element form that CustomerData writes it understands the older form of
// Field elements named by German labels. Values pass through the setters, so
// they are normalised again. Card number and CVV2 are never read back.
#pragma once

#include "foundation/ParserDelegate.h"

#include <memory>

class CustomerAddress;
class CustomerData;

class CustomerDataParser : public ParserDelegate
{
public:
    CustomerDataParser();
    ~CustomerDataParser() override;

    int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                     ParserDelegate** sub) override;
    void EndElement(int state, const wxString& name) override;
    void Characters(int state, const wxString& text) override;

    // The record read, or null when no CustomerData element came; the caller
    // owns it.
    CustomerData* TakeCustomerData();

private:
    int StartCustomerData(const wxArrayString& attributes);
    int StartAddress(const wxArrayString& attributes);
    int StartField(const wxArrayString& attributes);
    void EndValue(int state, const wxString& text);
    void EndField(const wxString& text);
    CustomerAddress& CurrentAddress();

    std::unique_ptr<CustomerData> m_data;
    wxString m_fieldName;
    wxString m_text;
    int m_addressKind = 0;
};
