// Every price the program shows or sends with an order comes from the price
// model, built from the print service's downloaded price list: the list's
// own data, which copy and page counts and options are priced, the price of
// one product with its VAT rate, weight, group and quantity discount, and
// shipping, payment and extra fees by weight.
//
// Money amounts are whole cents in signed 32 bits; VAT rates and percentage
// amounts are hundredths of a percent; -1 means "not available". Queries
// never fail: what the price list lacks gives -1 amounts, zero weights,
// empty arrays or null pointers. The model owns what it returns by reference
// or pointer; ItemPrice and ShippingFees records belong to the caller.
#pragma once

#include "catalogue/ItemPrice.h"
#include "catalogue/ShippingFees.h"
#include "foundation/StringMap.h"
#include "foundation/XMLExportable.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>

class Country;
class Cover;
class DiscountList;
class PageLayout;

class PriceModel : public XMLExportable
{
public:
    // Writes nothing; true.
    bool WriteXML(XMLWriter& writer) override { return true; }

    virtual const wxString& Currency() const = 0;
    // Seconds since 1970 counted in local time; 0 when the list gave none.
    virtual long long Expires() const = 0;
    virtual wxString Message() const = 0;
    // Replaces "${address}" in the order pages' texts.
    virtual wxString Address() const = 0;
    // The countries the price list defines, in order of first appearance.
    virtual const wxArrayString& CountryNames() const = 0;
    // Null when the price list has no country of that name.
    virtual const Country* FindCountry(const wxString& name) const = 0;
    // The copy counts that have a price table, ascending; 0 stands for the
    // table that applies to any number of copies.
    virtual const wxArrayInt& CoverPrices(const PageLayout& layout, const Cover& cover) const = 0;
    // The page counts priced for exactly that copy count, else in the table
    // for any number of copies; ascending.
    virtual const wxArrayInt& CopyCountPrices(const PageLayout& layout, const Cover& cover,
                                              unsigned copies) const = 0;
    // The layout's quantity-discount rules in price-list order; null when none.
    virtual const DiscountList* Discounts(const PageLayout& layout) const = 0;
    // The option names defined for the cover, in order of first definition.
    virtual const wxArrayString& CoverOptions(const PageLayout& layout, const Cover& cover) const = 0;
    // The surcharge of one option value per multiplier unit (one copy, or all
    // copies of a table for an exact copy count); 0 when not priced, -1 when
    // the price list gives it beyond 32 bits.
    virtual Money OptionPrice(const PageLayout& layout, const Cover& cover, unsigned pageCount, unsigned copies,
                              const wxString& option, const wxString& value) const = 0;
    // The product's price record; options map option names to chosen value
    // names and may be null. The caller owns the record.
    virtual ItemPrice* PriceItem(const PageLayout& layout, const Cover& cover, unsigned pageCount, unsigned copies,
                                 const StringMap* options) const = 0;
    // The fees of one shipment of a product group to a country; with a count
    // above 1 the band's second shipping fee applies.
    virtual ShippingFees* ShipmentFees(const wxString& group, int weight, const wxString& country, int paymentKind,
                                       unsigned count) const = 0;
    // The fees if this one product were shipped alone.
    virtual ShippingFees* ItemFees(const PageLayout& layout, const Cover& cover, unsigned pageCount,
                                   unsigned copies, int paymentKind) const = 0;
    // Nothing to report.
    virtual void Dump() const {}

    // True when the expiry lies before the current local time; a list without
    // expiry is always expired.
    bool IsExpired() const;

    // The same questions about a document: its product root's page layout and
    // cover, and its product page count where none is passed. Any document
    // type whose GetRoot() gives GetPageLayout(), GetCover() and
    // GetProductPageCount() will do.
    template <class BookT>
    const wxArrayInt& CoverPricesFor(const BookT& book) const
    {
        return CoverPrices(Layout(book), CoverOf(book));
    }
    template <class BookT>
    const wxArrayInt& CopyCountPricesFor(const BookT& book, unsigned copies) const
    {
        return CopyCountPrices(Layout(book), CoverOf(book), copies);
    }
    template <class BookT>
    const wxArrayString& CoverOptionsFor(const BookT& book) const
    {
        return CoverOptions(Layout(book), CoverOf(book));
    }
    template <class BookT>
    ItemPrice* ItemPriceFor(const BookT& book, unsigned copies, const StringMap* options) const
    {
        return PriceItem(Layout(book), CoverOf(book), book.GetRoot().GetProductPageCount(), copies, options);
    }
    template <class BookT>
    ItemPrice* ItemPriceForPageCount(const BookT& book, unsigned pageCount, unsigned copies,
                                     const StringMap* options) const
    {
        return PriceItem(Layout(book), CoverOf(book), pageCount, copies, options);
    }
    template <class BookT>
    ShippingFees* ItemFeesFor(const BookT& book, unsigned copies, int paymentKind) const
    {
        return ItemFees(Layout(book), CoverOf(book), book.GetRoot().GetProductPageCount(), copies, paymentKind);
    }
    template <class BookT>
    ShippingFees* ItemFeesForPageCount(const BookT& book, unsigned pageCount, unsigned copies,
                                       int paymentKind) const
    {
        return ItemFees(Layout(book), CoverOf(book), pageCount, copies, paymentKind);
    }

private:
    template <class BookT>
    static const PageLayout& Layout(const BookT& book)
    {
        return book.GetRoot().GetPageLayout();
    }
    template <class BookT>
    static const Cover& CoverOf(const BookT& book)
    {
        return book.GetRoot().GetCover();
    }
};
