// One part of the customer data (an address, the communication data, a bank
// account, a credit card, a campaign code): it normalises what is typed into
// it, knows when it is complete and valid, can be cleared and writes itself
// as XML.
#pragma once

#include "foundation/XMLExportable.h"

#include <wx/string.h>

#include <initializer_list>

class XMLWriter;

// Which XML form of the customer data is written. The forms kept in the
// preferences and in book files leave the card number and CVV2 empty (their
// reader never reads them back); only the order file carries them.
enum class CustomerDataForm { Stored, Order };

class CustomerInfo : public XMLExportable
{
public:
    bool WriteXML(XMLWriter& writer) override = 0;
    virtual bool IsValid() const = 0;
    virtual void Clear() = 0;
    virtual bool IsEmpty() const = 0;

protected:
    struct TextChild {
        const wchar_t* name;
        wxString text;
    };
    // Writes the element with one text child per entry, in order; an empty
    // text gives an empty child element.
    static void WriteTextChildren(XMLWriter& writer, const wchar_t* element, const wchar_t** attributes,
                                  std::initializer_list<TextChild> children);

    // The text without leading and trailing white space.
    static wxString Trimmed(const wxString& text);
    // Only the characters "0" to "9" of the text.
    static wxString DigitsOnly(const wxString& text);
    // True when the text is not empty and holds nothing but "0" to "9".
    static bool IsAllDigits(const wxString& text);
};
