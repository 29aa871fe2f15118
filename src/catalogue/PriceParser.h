// Reads the price list document into a new SimplePriceModel through the
// model's building operations. Elements in other places or of other names
// are skipped with their subtrees; so is an element that lacks a required
// attribute.
#pragma once

#include "foundation/ParserDelegate.h"

#include <memory>

class SimplePriceModel;

class PriceParser : public ParserDelegate
{
public:
    PriceParser();
    ~PriceParser() override;

    int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                     ParserDelegate** sub) override;
    void EndElement(int state, const wxString& name) override;
    void Characters(int state, const wxString& text) override;

    // The model read, or null when the document had no valid PriceList root;
    // the caller owns it.
    SimplePriceModel* TakePriceModel();

private:
    int StartPriceList(const wxString& name, const wxArrayString& attributes);
    int StartInPriceList(const wxString& name, const wxArrayString& attributes);
    int StartPageLayout(const wxArrayString& attributes);
    int StartPaymentMethod(const wxArrayString& attributes, bool topLevel);
    int StartCountryDefinition(const wxArrayString& attributes);
    int StartPageCount(const wxArrayString& attributes);
    int StartValue(const wxArrayString& attributes);
    int StartWeight(const wxArrayString& attributes);
    int StartDiscount(const wxArrayString& attributes);

    std::unique_ptr<SimplePriceModel> m_model;
    // The non-zero tax of the most recent layout that had one; never reset.
    int m_vatRate = 0;
    unsigned m_copyCount = 0;
    unsigned m_pageCount = 0;
    wxString m_layout;
    wxString m_cover;
    wxString m_productType;
    wxString m_group;
    wxString m_country;
    wxString m_option;
    // The text of Message and Address, which may arrive in pieces.
    wxString m_text;
    int m_paymentKind = 0;
};
