/*
 * Builds a SimplePriceModel from the price list's XML events as a state machine. StartElement gets
 * the state of the enclosing element and returns the new element's state, or kSkip for an element
 * that is not read. Nothing is read until a PriceList root with a currency creates the model. The
 * names of the open layout, cover, option, product group and country, and the current copy and
 * page counts, are held in members so that nested elements can be filed under them, and EndElement
 * clears each one when its element closes. The caller takes the finished model with
 * TakePriceModel.
 */
#include "catalogue/PriceParser.h"

#include "catalogue/Country.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/Discount.h"
#include "catalogue/MoneyMath.h"
#include "catalogue/ShippingMethod.h"
#include "catalogue/SimplePriceModel.h"
#include "foundation/Numbers.h"
#include "foundation/XMLAttributes.h"
#include "foundation/XMLExportable.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {
// StartElement returns these values, and they come back as the state for the element's children,
// its Characters and its EndElement; kSkip is also the state in which the root element arrives.
enum State {
    kSkip = 0,
    kPriceList = 1,
    kPageLayout = 2,
    kPageCounts = 3,
    kCopyCount = 4,
    kPageCount = 5,
    kCovers = 6,
    kCover = 7,
    kOptions = 8,
    kOption = 9,
    kValue = 10,
    kPaymentMethod = 11,
    kProductGroup = 12,
    kCountry = 13,
    kWeight = 14,
    kDiscounts = 15,
    kDiscount = 16,
    kMessage = 17,
    kCountryDefinition = 18,
    kAddress = 19
};

// Containers that only lead to a new state: (state, element, next state).
struct Step {
    int state;
    const wchar_t* name;
    int next;
};

// Containers are matched before the elements that carry data. An Options element under a
// PageLayout and one under a Cover both lead to kOptions, and which one it was shows later only
// through whether m_cover is set.
const Step kSteps[] = {
    {kPageLayout, L"Covers", kCovers},     {kPageLayout, L"Options", kOptions},
    {kPageLayout, L"Discounts", kDiscounts}, {kCover, L"PageCounts", kPageCounts},
    {kCover, L"Options", kOptions},
};

// Numbers are decimal; an empty or malformed value, or one beyond 32 bits, is 0.
int Signed(const wxArrayString& attributes, const wchar_t* name)
{
    return AmountFromLong(XMLExportable::ParseLong(GetAttribute(attributes, name)));
}

// An amount, fee or weight: absent, empty or not a number reads as 0. False
// when a number is there that does not fit 32 bits: read as 0 it would make
// a product, option or shipment free, so its element is not used at all.
bool ReadAmount(const wxArrayString& attributes, const wchar_t* name, int& amount)
{
    const wxString text = GetAttribute(attributes, name);
    const long value = XMLExportable::ParseLong(text);
    amount = AmountFromLong(value);
    // Both checks are made, FitsAmount on the parsed value and IsLongOutOfRange on the text, so a
    // number too large even for long is refused as well.
    return FitsAmount(value) && !XMLExportable::IsLongOutOfRange(text);
}

// Fills the named attributes in order; false when one of them is unusable.
bool ReadAmounts(const wxArrayString& attributes, std::initializer_list<std::pair<const wchar_t*, int*>> fields)
{
    // Stops at the first unusable attribute and leaves the later fields as they were; callers then
    // skip the element, so partial values are never used.
    for (const auto& field : fields) {
        if (!ReadAmount(attributes, field.first, *field.second))
            return false;
    }
    return true;
}

// A surcharge as written, kept in 64 bits: one beyond 32 bits stays beyond
// them, so that no price includes it (read as 0 it would make the option
// free); a number beyond 64 bits is taken as the largest there is.
int64_t Surcharge(const wxArrayString& attributes)
{
    const wxString text = GetAttribute(attributes, L"price");
    // Checked before parsing, so an overlong text becomes the 64-bit maximum rather than whatever
    // ParseLong makes of it.
    if (XMLExportable::IsLongOutOfRange(text))
        return std::numeric_limits<int64_t>::max();
    return XMLExportable::ParseLong(text);
}

// Counts: a value above the unsigned range reads as 0, which callers treat like an absent count,
// so a PageCount with such a count is skipped.
unsigned Unsigned(const wxArrayString& attributes, const wchar_t* name)
{
    const unsigned long value = XMLExportable::ParseULong(GetAttribute(attributes, name));
    return value <= std::numeric_limits<unsigned>::max() ? static_cast<unsigned>(value) : 0;
}
}

PriceParser::PriceParser() = default;

PriceParser::~PriceParser() = default;

int PriceParser::StartElement(int state, const wxString& name, const wxArrayString& attributes,
                              ParserDelegate** sub)
{
    // Only a PriceList arriving in this state creates the model.
    if (state == kSkip)
        return StartPriceList(name, attributes);
    // Without a model no other element is read, so a document with a different root yields
    // nothing.
    if (!m_model)
        return kSkip;
    if (state == kPriceList)
        return StartInPriceList(name, attributes);
    for (const Step& step : kSteps) {
        if (step.state == state && name == step.name)
            return step.next;
    }
    if (state == kPageCounts && name == "PageCount") {
        // A PageCount directly under PageCounts belongs to the table for any number of copies, so
        // a copy count left by an earlier CopyCount is dropped.
        m_copyCount = 0;
        return StartPageCount(attributes);
    }
    if (state == kPageCounts && name == "CopyCount") {
        // The count stays in force for the PageCount children; an oversized count gives 0, the
        // any-copies table.
        m_copyCount = Unsigned(attributes, L"count");
        return kCopyCount;
    }
    if (state == kCopyCount && name == "PageCount")
        return StartPageCount(attributes);
    // The option name is remembered for the Value elements below; the same state serves page-count
    // options and cover or layout options.
    if ((state == kPageCount || state == kOptions) && name == "Option")
        return FindAttribute(attributes, L"name", &m_option) ? kOption : kSkip;
    if (state == kCovers && name == "Cover")
        return FindAttribute(attributes, L"name", &m_cover) ? kCover : kSkip;
    if (state == kOption && name == "Value")
        return StartValue(attributes);
    if (state == kPaymentMethod && name == "Weight")
        return StartWeight(attributes);
    // The country is kept alongside the open product group, so the payment methods and weight
    // bands beneath it become shipment bands.
    if (state == kProductGroup && name == "Country")
        return FindAttribute(attributes, L"name", &m_country) ? kCountry : kSkip;
    if (state == kCountry && name == "PaymentMethod")
        return StartPaymentMethod(attributes, false);
    if (state == kDiscounts && name == "Discount")
        return StartDiscount(attributes);
    return kSkip;
}

int PriceParser::StartPriceList(const wxString& name, const wxArrayString& attributes)
{
    wxString currency;
    // Both the element name and a currency are required; a missing expiry gives 0, which IsExpired
    // counts as expired.
    if (name != "PriceList" || !FindAttribute(attributes, L"currency", &currency))
        return kSkip;
    const long long expires = XMLExportable::ParseLong(GetAttribute(attributes, "expires"));
    m_model.reset(new SimplePriceModel(currency, expires));
    return kPriceList;
}

// Handles the direct children of PriceList. Message and Address share m_text, which is cleared
// here so that each starts empty.
int PriceParser::StartInPriceList(const wxString& name, const wxArrayString& attributes)
{
    if (name == "PageLayout")
        return StartPageLayout(attributes);
    if (name == "PaymentMethod")
        return StartPaymentMethod(attributes, true);
    if (name == "ProductGroup")
        return FindAttribute(attributes, L"name", &m_group) ? kProductGroup : kSkip;
    if (name == "Message" || name == "Address") {
        m_text.clear();
        return name == "Message" ? kMessage : kAddress;
    }
    if (name == "CountryDefinition")
        return StartCountryDefinition(attributes);
    return kSkip;
}

int PriceParser::StartPageLayout(const wxArrayString& attributes)
{
    // The layout name is kept for everything nested inside even when the layout is not registered.
    // Only a non-zero tax registers it and becomes the VAT rate that StartWeight later uses to
    // gross up payment fees.
    if (!FindAttribute(attributes, L"name", &m_layout))
        return kSkip;
    const unsigned tax = Unsigned(attributes, L"tax");
    // A rate beyond 32 bits is as good as none.
    const int rate = AmountFromLong(tax);
    if (rate != 0) {
        m_vatRate = rate;
        m_model->AddLayout(m_layout, rate, GetAttribute(attributes, "group"));
    }
    return kPageLayout;
}

// A top-level payment method prices product bands and must name the product type it is for; one
// under a Country belongs to the open product group and country. The parsed kind stays in
// m_paymentKind for the Weight children.
int PriceParser::StartPaymentMethod(const wxArrayString& attributes, bool topLevel)
{
    wxString name;
    if (!FindAttribute(attributes, L"name", &name))
        return kSkip;
    if (topLevel && !FindAttribute(attributes, L"for", &m_productType))
        return kSkip;
    return ParsePaymentMethod(name, m_paymentKind) ? kPaymentMethod : kSkip;
}

// Both names and a non-zero zip length are required; the local Country is then handed to the
// model.
int PriceParser::StartCountryDefinition(const wxArrayString& attributes)
{
    wxString name;
    wxString displayName;
    if (!FindAttribute(attributes, L"name", &name) || !FindAttribute(attributes, L"displayName", &displayName))
        return kSkip;
    const int zipLength = Signed(attributes, L"zipLength");
    if (zipLength == 0)
        return kSkip;
    Country country(name, zipLength);
    country.SetDisplayName(displayName);
    m_model->AddCountry(country);
    return kCountryDefinition;
}

// Price, weight and packing must all fit 32 bits, and a missing price reads as 0 and is accepted.
// A count or weight of 0 skips the entry. m_pageCount then marks the Option elements below as
// options of this entry.
int PriceParser::StartPageCount(const wxArrayString& attributes)
{
    const unsigned count = Unsigned(attributes, L"count");
    int price = 0;
    int weight = 0;
    int packing = 0;
    if (!ReadAmounts(attributes, {{L"price", &price}, {L"weight", &weight}, {L"packing", &packing}}))
        return kSkip;
    if (count == 0 || weight == 0)
        return kSkip;
    m_pageCount = count;
    m_model->AddPageCountPrice(m_layout, m_cover, m_copyCount, count, price, weight, packing);
    return kPageCount;
}

int PriceParser::StartValue(const wxArrayString& attributes)
{
    wxString value;
    if (!FindAttribute(attributes, L"name", &value))
        return kSkip;
    const int64_t price = Surcharge(attributes);
    // The surcharge is filed at the page-count entry while m_pageCount is set, otherwise at the
    // cover. Under a layout's own Options no cover is open, so it is filed with an empty cover
    // name, as the ColorMatch option is.
    if (m_pageCount != 0)
        m_model->AddPageCountOption(m_layout, m_cover, m_copyCount, m_pageCount, m_option, value, price);
    else
        m_model->AddCoverOption(m_layout, m_cover, m_option, value, price);
    return kValue;
}

// A band needs a readable shipping method when one is named (post when none is), readable fees and
// a non-zero upper weight.
int PriceParser::StartWeight(const wxArrayString& attributes)
{
    int method = kShippingPost;
    wxString methodText;
    if (FindAttribute(attributes, "shippingMethod", &methodText) && !ParseShippingMethod(methodText, method))
        return kSkip;
    int maximum = 0;
    int shippingFee = 0;
    int secondShippingFee = 0;
    int paymentFee = 0;
    int fee = 0;
    int extraFee = 0;
    if (!ReadAmounts(attributes, {{L"max", &maximum},
                                  {L"shippingFee", &shippingFee},
                                  {L"shippingFee2", &secondShippingFee},
                                  {L"paymentFee", &paymentFee},
                                  {L"paymentFeeInclTax", &fee},
                                  {L"extraFee", &extraFee}}))
        return kSkip;
    if (maximum == 0)
        return kSkip;
    // A missing second fee reads as 0 and so becomes the first: shippingFee 490 with no
    // shippingFee2 gives 490 for both.
    secondShippingFee = std::max(secondShippingFee, shippingFee);
    // Without the fee including VAT, it is made from the net payment fee at
    // the current rate; 2 EUR of a larger fee are passed on as extra fee.
    if (static_cast<long long>(fee) + extraFee == 0) {
        // Example at a rate of 1900 (19 %): paymentFee 300 gives extraFee 200 and fee round(100 ×
        // 11900 / 10000) = 119, and paymentFee 100 gives extraFee 0 and fee 119.
        extraFee = paymentFee >= 200 ? 200 : 0;
        const long gross = MulDivRound(static_cast<double>(paymentFee) - extraFee, 10000.0 + m_vatRate, 10000);
        // A gross fee that no longer fits 32 bits drops the band.
        if (!FitsAmount(gross))
            return kSkip;
        fee = static_cast<int>(gross);
    }
    // No open Country means a top-level PaymentMethod, so the band is priced per product type.
    // Inside a Country it is a shipment band for the group, which also keeps the second shipping
    // fee.
    if (m_country.empty())
        m_model->AddProductBand(m_productType, m_paymentKind, maximum, method, shippingFee, fee, extraFee);
    else
        m_model->AddShipmentBand(m_group, m_country, m_paymentKind, maximum, method, shippingFee, fee, extraFee,
                                 secondShippingFee);
    return kWeight;
}

int PriceParser::StartDiscount(const wxArrayString& attributes)
{
    // Both the book count and the amount must be non-zero; the type starts as fixed before
    // ParseType reads the attribute.
    const unsigned long bookCount = XMLExportable::ParseULong(GetAttribute(attributes, "bookCount"));
    const int amount = Signed(attributes, L"amount");
    if (bookCount == 0 || amount == 0)
        return kSkip;
    int type = Discount::kFixed;
    Discount::ParseType(GetAttribute(attributes, "type"), type);
    m_model->AddDiscount(m_layout, bookCount, type, amount);
    return kDiscount;
}

void PriceParser::Characters(int state, const wxString& text)
{
    // Text may arrive in several calls, so it is appended; outside Message and Address it is
    // ignored.
    if (state == kMessage || state == kAddress)
        m_text += text;
}

void PriceParser::EndElement(int state, const wxString& name)
{
    // Events after TakePriceModel, or in a document without a valid root, change nothing.
    if (!m_model)
        return;
    switch (state) {
    // Each case receives the state StartElement gave the closing element and clears the context
    // that element opened.
    case kPageLayout:
        // "ColorMatch" is the standard material and never costs extra.
        m_model->AddCoverOption(m_layout, wxString(), "Material", "ColorMatch", 0);
        m_layout.clear();
        break;
    case kPageCounts:
        // Closing PageCounts ends both its copy-count tables and the page-count context, so later
        // Option elements under the cover become cover options again.
        m_pageCount = 0;
        m_copyCount = 0;
        break;
    case kCover: m_cover.clear(); break;
    case kProductGroup: m_group.clear(); break;
    case kCountry: m_country.clear(); break;
    // Message and Address are handed over only when their text is complete.
    case kMessage: m_model->SetMessage(m_text); m_text.clear(); break;
    case kAddress: m_model->SetAddress(m_text); m_text.clear(); break;
    default: break;
    }
}

SimplePriceModel* PriceParser::TakePriceModel()
{
    // Ownership passes to the caller, and the parser keeps no model, so any further events are
    // ignored.
    return m_model.release();
}
