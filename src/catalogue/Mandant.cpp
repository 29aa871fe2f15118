/*
 * Stores the tenant's number, origin code and four service addresses as given; the name is passed
 * on to NamedObject.
 */
#include "catalogue/Mandant.h"

Mandant::Mandant(int id, const wxString& name, const wxString& origin, const wxString& updateURL,
                 const wxString& priceURL, const wxString& couponURL, const wxString& templateURL)
    : NamedObject(name),
      m_id(id),
      m_origin(origin),
      m_updateURL(updateURL),
      m_priceURL(priceURL),
      m_couponURL(couponURL),
      m_templateURL(templateURL)
{
}
