// The print service that brands the program (the tenant): its number, name
// and display name, the origin code that marks where customers and orders
// come from, and the addresses of its four web services.
#pragma once

#include "foundation/NamedObject.h"

class Mandant : public NamedObject
{
public:
    // The display name starts as the name.
    Mandant(int id, const wxString& name, const wxString& origin, const wxString& updateURL,
            const wxString& priceURL, const wxString& couponURL, const wxString& templateURL);

    int GetId() const { return m_id; }
    const wxString& GetOrigin() const { return m_origin; }
    // Where the update list is fetched.
    const wxString& GetUpdateURL() const { return m_updateURL; }
    // Where the price list is fetched.
    const wxString& GetPriceURL() const { return m_priceURL; }
    // The coupon check service.
    const wxString& GetCouponURL() const { return m_couponURL; }
    // Where the template index is fetched.
    const wxString& GetTemplateURL() const { return m_templateURL; }

private:
    int m_id;
    wxString m_origin;
    wxString m_updateURL;
    wxString m_priceURL;
    wxString m_couponURL;
    wxString m_templateURL;
};
