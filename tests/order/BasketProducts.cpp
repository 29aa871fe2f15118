/*
 * Builds test products for the basket tests. Page layouts, each with one hard cover, are made on
 * first use and kept by name. MakeBook puts a hardcover root on such a layout and returns a new
 * book. The object also holds one work mode per product type. Layouts and work modes are owned
 * here and must outlive the books made from them.
 */
#include "BasketProducts.h"

#include "book/Book.h"
#include "book/roots/HardcoverRoot.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"

struct BasketProducts::Layout {
    PageLayout layout;
    Cover* cover;
    // Every layout gets the same sizes; only its name and product type differ.
    Layout(const wxString& name, ProductType kind)
        : layout(kind, name, wxSize(4000, 1500), wxSize(2000, 1500), wxSize(4060, 1560), 30, 20, 300, 2, 24, 96, 2,
                 true),
          cover(new Cover("hard", CoverType::Hard, wxSize(4300, 1600), wxSize(2100, 1600), wxSize(4380, 1680)))
    {
        // The hardcover root in MakeBook refers to this same cover.
        layout.AddCover(cover);
    }
};

BasketProducts::BasketProducts()
{
    // Makes one mode for each product type from 0 through Canvas. Only the folding card mode gets
    // true as its first argument.
    for (int kind = 0; kind <= static_cast<int>(ProductType::Canvas); ++kind) {
        const bool folding = kind == static_cast<int>(ProductType::Foldingcard);
        m_workModes.push_back(std::make_unique<TestWorkMode>(
            folding, kind == 0 ? "Fotobuch" : folding ? "Klappkarte" : "Produkt"));
    }
}

BasketProducts::~BasketProducts() = default;

PageLayout& BasketProducts::LayoutNamed(const wxString& layout, ProductType kind)
{
    // A reference into the map makes each name once. A later call with another kind keeps the kind
    // the layout was first made with.
    std::unique_ptr<Layout>& made = m_layouts[layout];
    if (!made)
        made = std::make_unique<Layout>(layout, kind);
    return made->layout;
}

Book* BasketProducts::MakeBook(const wxString& layout, const wxString& path, ProductType kind, unsigned copyCount)
{
    LayoutNamed(layout, kind);
    const std::unique_ptr<Layout>& made = m_layouts[layout];
    auto* root = new HardcoverRoot(made->layout, nullptr, *made->cover);
    // A copy count of 0 leaves the root's own setting unchanged.
    if (copyCount)
        root->SetCopyCount(copyCount);
    Book* book = new Book(root, nullptr, wxString());
    book->SetPath(path);
    return book;
}

std::vector<WorkMode*> BasketProducts::WorkModes()
{
    std::vector<WorkMode*> modes;
    for (const auto& mode : m_workModes)
        modes.push_back(mode.get());
    return modes;
}
