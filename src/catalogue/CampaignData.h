// The campaign (promotion) code the customer typed on the coupon page.
#pragma once

#include "catalogue/CustomerInfo.h"

class CampaignData : public CustomerInfo
{
public:
    bool WriteXML(XMLWriter& writer) override;
    bool IsValid() const override { return true; }
    void Clear() override { m_campaignCode.clear(); }
    bool IsEmpty() const override { return m_campaignCode.empty(); }

    const wxString& GetCampaignCode() const { return m_campaignCode; }
    void SetCampaignCode(const wxString& text) { m_campaignCode = Trimmed(text); }

private:
    wxString m_campaignCode;
};
