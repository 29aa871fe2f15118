/*
 * Writes the campaign code as the Campaign child of a Marketing element.
 */
#include "catalogue/CampaignData.h"


bool CampaignData::WriteXML(XMLWriter& writer)
{
    WriteTextChildren(writer, L"Marketing", nullptr, {{L"Campaign", m_campaignCode}});
    return true;
}
