/*
 * Writes a template index into a temporary folder, loads it through the template manager and, for
 * each cover name, asks which template books match a 24-page book on layout "buch". Only entries
 * whose layout and cover names both equal the book's come back, and the hard list expects a.lv
 * before z.lv, the reverse of the index order.
 */
#include "book/Book.h"
#include "ProductFixture.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplatePackage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// One package with four books: two on layout buch with cover hard, one with cover soft and one on
// another layout, with z.lv listed before a.lv so that the result's order is checked.
const char kIndex[] =
    "<Packages><Package name=\"p\" displayName=\"P\" baseURL=\"u\">"
    "<Book name=\"z.lv\" displayName=\"zoo\" previewImage=\"\" hash=\"\" layout=\"buch\" cover=\"hard\" detailURL=\"\"/>"
    "<Book name=\"a.lv\" displayName=\"Urlaub\" previewImage=\"\" hash=\"\" layout=\"buch\" cover=\"hard\" "
    "detailURL=\"\"/>"
    "<Book name=\"s.lv\" displayName=\"Advent\" previewImage=\"\" hash=\"\" layout=\"buch\" cover=\"soft\" "
    "detailURL=\"\"/>"
    "<Book name=\"q.lv\" displayName=\"Quadrat\" previewImage=\"\" hash=\"\" layout=\"quadrat\" cover=\"hard\" "
    "detailURL=\"\"/>"
    "</Package></Packages>";

// Collects the file names in the list's order, so a result compares as one vector.
std::vector<std::string> Names(const TemplateBookList& books)
{
    std::vector<std::string> names;
    for (const TemplateBook* book : books)
        names.push_back(book->GetName().utf8_string());
    return names;
}
}

TEST(TemplateManagerBookTest, MatchingBooksTakeLayoutAndCoverFromTheDocument)
{
    TempDir folder;
    {
        wxFFile file(folder.Path("lorvanta-tcache.xml"), "wb");
        ASSERT_TRUE(file.Write(kIndex, strlen(kIndex)) == strlen(kIndex) && file.Close());
    }
    // The index written above is passed as the second path; Reload reads the entries from it.
    TemplateManager manager(folder.Path("lorvanta-templates.xml"), folder.Path("lorvanta-tcache.xml"),
                            folder.Path("Lorvanta-Vorlagen"));
    manager.Reload();
    // Named buch like three of the entries, so the quadrat entry never matches.
    const PageLayout layout(ProductType::Book, "buch", wxSize(200, 100), wxSize(100, 100), wxSize(100, 100), 0, 0,
                            300, 2, 24, 96, 4, true);
    const struct {
        const char* cover;
        std::vector<std::string> books;
    } cases[] = {{"hard", {"a.lv", "z.lv"}}, {"soft", {"s.lv"}}, {"layflat", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        // Every case builds a cover of type Hard and only its name varies, so a soft-named cover
        // still finds s.lv: matching goes by the cover's name, and layflat names no entry.
        const Cover cover(c.cover, CoverType::Hard, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100));
        Book book(WithPages(new HardcoverRoot(layout, nullptr, cover), 24));
        EXPECT_EQ(Names(*manager.MatchingBooks(book)), c.books);
    }
}
