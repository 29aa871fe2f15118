// Price models read from price-list text, for tests that state their prices
// in the price list's own form.
#pragma once

#include "catalogue/PriceParser.h"
#include "catalogue/SimplePriceModel.h"
#include "foundation/StatefulParser.h"

#include <wx/mstream.h>

#include <memory>
#include <string>

// Null when the text is no price list.
inline std::unique_ptr<SimplePriceModel> ReadPriceList(const std::string& text)
{
    PriceParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(text.data(), text.size());
    if (!parser.Parse(stream))
        return nullptr;
    return std::unique_ptr<SimplePriceModel>(reader.TakePriceModel());
}

// A price list in euros of one layout with one cover whose PageCounts
// element holds counts.
inline std::string OneCoverPriceList(const std::string& layout, const std::string& cover, const std::string& counts)
{
    return R"(<PriceList currency="EUR"><PageLayout name=")" + layout + R"(" tax="1900"><Covers><Cover name=")" +
           cover + R"("><PageCounts>)" + counts + "</PageCounts></Cover></Covers></PageLayout></PriceList>";
}
