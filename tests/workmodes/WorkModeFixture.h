// The work-mode tests: the demo tenant's products held by documents, the
// registered work modes, and products the demo lacks (a folding card with a
// vertical cover, calendars whose layout variant names no registered
// renderer) from a factory of their own.
#pragma once

#include "../book/DemoProducts.h"

#include "book/document/BookDocument.h"
#include "catalogue/PageLayoutMap.h"
#include "workmodes/WorkMode.h"
#include "workmodes/WorkModes.h"

#include <memory>
#include <vector>

// A product layout of the kind with one cover of the type and one variant
// per module (named after the module, "leer" for the empty one).
inline PageLayout* MakeOddLayout(ProductType kind, const wxString& name, CoverType coverType,
                                 const std::vector<wxString>& modules = {})
{
    auto* layout = new PageLayout(kind, name, wxSize(2000, 1500), wxSize(2000, 1500), wxSize(2000, 1500), 30, 20,
                                  300, 2, 0, 96, 2, false);
    layout->AddCover(new Cover("senkrecht", coverType, wxSize(2000, 3000), wxSize(2000, 1500), wxSize(2000, 3000)));
    for (const wxString& module : modules)
        layout->AddVariant(new LayoutVariant(module.empty() ? wxString("leer") : module, module));
    return layout;
}

template <class Base = ::testing::Test>
class WorkModeTestOn : public DemoProductsTestOn<Base>
{
protected:
    ~WorkModeTestOn() override { m_documents.clear(); }

    void SetUp() override
    {
        DemoProductsTestOn<Base>::SetUp();
        RegisterWorkModes();
        auto* layouts = new PageLayoutMap;
        layouts->Put("klappkarte-hoch", MakeOddLayout(ProductType::Foldingcard, "klappkarte-hoch", CoverType::Vertical));
        layouts->Put("kalender-fremd",
                     MakeOddLayout(ProductType::Calendar, "kalender-fremd", CoverType::Page, {"cal99", ""}));
        layouts->Put("kalender-fremd-quer",
                     MakeOddLayout(ProductType::Calendar, "kalender-fremd-quer", CoverType::Duplex, {"cal99"}));
        m_oddFactory = std::make_unique<BookFactory>(1, "", "", layouts, nullptr);
    }

    // A product of the demo factory, or of the odd one for its layouts,
    // held by a new document of the test.
    BookDocument& Open(const char* layout, const char* cover, unsigned pages, const char* variant = "")
    {
        Book* book = m_oddFactory->CreateBook(layout, variant, cover, pages);
        if (!book)
            book = this->Make(layout, cover, pages, variant).release();
        m_documents.push_back(std::make_unique<BookDocument>());
        m_documents.back()->SetBook(book);
        return *m_documents.back();
    }

    static WorkMode& ModeOf(const BookDocument& document)
    {
        const auto kind = document.GetBook()->GetRoot().GetPageLayout().GetProductType();
        return *FindWorkMode(static_cast<int>(kind));
    }

    std::unique_ptr<BookFactory> m_oddFactory;
    std::vector<std::unique_ptr<BookDocument>> m_documents;
};

using WorkModeTest = WorkModeTestOn<>;
