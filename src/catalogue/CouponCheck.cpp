#include "catalogue/CouponCheck.h"

#include "catalogue/CouponMap.h"
#include "catalogue/CouponParser.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/WebRequest.h"
#include "foundation/URL.h"

#include <wx/filefn.h>
#include <wx/wfstream.h>

#include <memory>

namespace {
// Never freed: the lists handed out stay valid to the end of the run.
CouponMap& Answers()
{
    static CouponMap* answers = new CouponMap;
    return *answers;
}

// The coupons of the answer file when there is at least one and every one
// was issued for the tenant; otherwise null.
CouponList* ReadGranted(const wxString& path, int tenantId)
{
    if (!wxFileExists(path))
        return nullptr;
    wxFileInputStream stream(path);
    std::unique_ptr<CouponList> coupons(stream.IsOk() ? ReadCouponList(stream) : nullptr);
    if (!coupons || coupons->IsEmpty())
        return nullptr;
    for (const Coupon* coupon : *coupons) {
        if (coupon->GetTenantId() != tenantId)
            return nullptr;
    }
    return coupons.release();
}
}

CouponList* CheckCoupon(const wxString& layout, const wxString& binding, const wxString& pages,
                        const wxString& code)
{
    const Mandant* tenant = ResourceRegistry::GetTenant();
    if (!tenant)
        return nullptr;
    URL url(tenant->GetCouponURL());
    StringMap& parameters = url.GetParameters();
    parameters["code"] = code;
    parameters["layout"] = layout;
    parameters["bindung"] = binding;
    parameters["seiten"] = pages;
    const wxString key = url.GetQuery();
    if (Answers().Contains(key)) {
        CouponList* known = Answers().Get(key);
        return known && !known->IsEmpty() ? known : nullptr;
    }

    const wxString path = RunWebRequest(url);
    if (path.empty())
        return nullptr;
    CouponList* granted = ReadGranted(path, tenant->GetId());
    wxRemoveFile(path);
    // A refusal is kept as an empty list, so the code is not asked again.
    Answers().Put(key, granted ? granted : new CouponList);
    return granted;
}
