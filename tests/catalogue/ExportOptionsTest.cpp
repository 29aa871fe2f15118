/*
 * Tests the mapping between export kinds and their names, the single-slot-per-kind storage of
 * export options, and how countries copy and are stored. The kind index runs from 0 to 2, and any
 * other index maps to an empty name. ExportOptions holds one method per kind, and its method count
 * is the number of filled slots. A country map keeps each key in the position of its first
 * insertion, even when the value is replaced later.
 */
#include "catalogue/Country.h"
#include "catalogue/CountryMap.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/ExportMethod.h"
#include "catalogue/ExportOptions.h"

#include <gtest/gtest.h>

TEST(ExportOptionsTest, KindNamesAndTheirParser)
{
    EXPECT_EQ(ExportMethodKindName(0), "ftp");
    EXPECT_EQ(ExportMethodKindName(1), "cdr");
    EXPECT_EQ(ExportMethodKindName(2), "local");
    EXPECT_EQ(ExportMethodKindName(3), "");
    EXPECT_EQ(ExportMethodKindName(-1), "");

    ExportMethodKind kind = ExportMethodKind::Disc;
    // Parsing is case-sensitive; a failed parse leaves the output kind untouched, so it stays Disc
    // here.
    EXPECT_FALSE(ParseExportMethodKind("FTP", &kind));
    EXPECT_EQ(kind, ExportMethodKind::Disc);
    EXPECT_TRUE(ParseExportMethodKind("local", &kind));
    EXPECT_EQ(kind, ExportMethodKind::Folder);
    // A null output pointer is accepted and only checks that the name is valid.
    EXPECT_TRUE(ParseExportMethodKind("ftp", nullptr));
    EXPECT_FALSE(ParseExportMethodKind("", nullptr));
}

TEST(ExportOptionsTest, OneMethodPerKindAndTheCountOfSlots)
{
    ExportOptions options;
    EXPECT_EQ(options.GetMethodCount(), 0);
    options.SetMethod(ExportMethodKind::Folder, new ExportMethod("ordner"));
    EXPECT_EQ(options.GetMethodCount(), 1);
    EXPECT_EQ(options.GetMethod(ExportMethodKind::Ftp), nullptr);

    // Setting a second method for the same kind replaces the first one and does not add a slot.
    options.SetMethod(ExportMethodKind::Ftp, new ExportMethod("alt"));
    ExportMethod* upload = new ExportMethod("upload");
    upload->SetDisplayName("Hochladen");
    upload->SetParameter("host-order-0", "127.0.0.2");
    options.SetMethod(ExportMethodKind::Ftp, upload);
    EXPECT_EQ(options.GetMethodCount(), 2);
    EXPECT_EQ(options.GetMethod(ExportMethodKind::Ftp), upload);
    // Storing the method already in the slot keeps it alive.
    options.SetMethod(ExportMethodKind::Ftp, upload);
    EXPECT_EQ(upload->GetDisplayName(), "Hochladen");
    EXPECT_EQ(upload->GetParameter("host-order-0"), "127.0.0.2");
    EXPECT_EQ(upload->GetParameter("pass-order-0"), "");
    EXPECT_FALSE(upload->HasParameter("pass-order-0"));
    // Passing nullptr clears the Folder slot, so only the Ftp slot stays counted and the count
    // drops from 2 to 1.
    options.SetMethod(ExportMethodKind::Folder, nullptr);
    EXPECT_EQ(options.GetMethodCount(), 1);
}

TEST(ExportOptionsTest, CountryAssignAddsPaymentKindsAndKeepsItsName)
{
    Country germany("Deutschland", 5);
    EXPECT_EQ(germany.GetDisplayName(), "Deutschland");
    germany.AddPaymentMethod(kPaymentInvoice);
    Country other("DE", 4);
    other.SetDisplayName("Deutschland (DE)");
    other.AddPaymentMethod(kPaymentCreditCard);
    // Assign takes the display name, the postcode length and the payment methods from the other
    // country, adding them to its own, but keeps its own name.
    germany.Assign(other);
    EXPECT_EQ(germany.GetName(), "Deutschland");
    EXPECT_EQ(germany.GetDisplayName(), "Deutschland (DE)");
    EXPECT_EQ(germany.GetPostcodeLength(), 4);
    EXPECT_TRUE(germany.FindPaymentMethod(kPaymentInvoice));
    EXPECT_TRUE(germany.FindPaymentMethod(kPaymentCreditCard));
    EXPECT_FALSE(germany.FindPaymentMethod(kPaymentGiropay));

    const Country copy(germany);
    EXPECT_EQ(copy.GetDisplayName(), "Deutschland (DE)");
    EXPECT_TRUE(copy.FindPaymentMethod(kPaymentCreditCard));
}

TEST(ExportOptionsTest, CountryMapKeepsFirstInsertionOrder)
{
    CountryMap countries;
    // The map does not own its values, so addresses of stack objects are stored.
    EXPECT_FALSE(countries.OwnsValues());
    Country austria(L"Österreich", 4);
    Country swiss("Schweiz", 4);
    Country swissAgain("Schweiz", 6);
    countries.Put(swiss.GetName(), &swiss);
    countries.Put(austria.GetName(), &austria);
    // A repeated key replaces the value but keeps the key in its first position.
    countries.Put(swiss.GetName(), &swissAgain);
    ASSERT_EQ(countries.GetCount(), 2u);
    EXPECT_EQ(countries.GetKey(0), "Schweiz");
    EXPECT_EQ(countries.Get("Schweiz"), &swissAgain);
    EXPECT_EQ(countries.Get("Luxemburg"), nullptr);
}
