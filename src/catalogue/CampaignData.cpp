#include "catalogue/CampaignData.h"

#include "foundation/XMLWriter.h"

bool CampaignData::WriteXML(XMLWriter& writer)
{
    writer.StartElement(L"Marketing", nullptr, false);
    writer.WriteElement(L"Campaign", nullptr, m_campaignCode.wc_str());
    writer.EndElement(L"Marketing");
    return true;
}
