// The new-document step: the current work mode's wizard, then the tutorial
// that suits how the document was made.
#include "../book/DemoProducts.h"
#include "../book/StubApplicationShell.h"

#include "order/CreateNewProductDocument.h"
#include "workmodes/BookWorkMode.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
// A wizard that hands over a book made beforehand (null: cancelled).
class HandingWorkMode : public BookWorkMode
{
public:
    // std::exchange hands the prepared book over once and leaves null behind, so a second run
    // would count as cancelled.
    Book* RunNewProductWizard(wxWindow*) override { return std::exchange(book, nullptr); }
    Book* book = nullptr;
};

class CreateNewProductDocumentGuiTest : public DemoProductsTest
{
};
}

TEST_F(CreateNewProductDocumentGuiTest, TheNewDocumentGetsTheTutorialOfHowItWasMade)
{
    const struct
    {
        const char* name;
        bool made;
        bool autoLayout;
        const char* package;
        std::vector<wxString> tutorials;
    } cases[] = {
        {"Cancelled", false, false, "", {}},
        {"FilledAutomatically", true, true, "urlaub", {"help-auto"}},
        {"FromATemplate", true, false, "urlaub", {"help"}},
        {"Empty", true, false, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StubApplicationShell shell(m_factory.get());
        HandingWorkMode workMode;
        shell.workMode = &workMode;
        if (c.made) {
            // The made book's ownership passes to the work mode, which hands it on through the
            // wizard.
            workMode.book = Make("A4-hoch", "hard", 24).release();
            workMode.book->GetRoot().SetAutoLayout(c.autoLayout);
            workMode.book->GetRoot().SetPackage(c.package);
        }
        // Read before the call, since the wizard clears the field.
        Book* expected = workMode.book;
        // HeldBook takes the returned book so that it is released at the end of each case; a
        // cancelled wizard leaves it null.
        HeldBook book(CreateNewProductDocument(shell, nullptr));
        EXPECT_EQ(book.get(), expected);
        EXPECT_EQ(shell.tutorials, c.tutorials);
    }
}
