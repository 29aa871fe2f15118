// A document for the editor's tests: a hard-cover book of the product
// fixture (300 dpi, inner pages 2000 × 1500) with its two cover pages and
// a number of inner pages, held by a document with its ten-step history,
// and an editor over it. Optionally the spine (its text box needs fonts:
// GUI tests only). The book reads picture files through a picture factory
// as the program's does. The book file is the oracle of what changed.
#pragma once

#include "book/BookBytes.h"
#include "book/ProductFixture.h"
#include "book/TestPictures.h"

#include "book/Book.h"
#include "book/containers/Spine.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/persistence/SimpleBookPackager.h"
#include "book/spreads/FacingPages.h"
#include "editor/BookEditor.h"
#include "render/PreshrinkImageProxyFactory.h"

#include <wx/cmdproc.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

struct EditorFixture {
    explicit EditorFixture(unsigned pages = 8, bool withSpine = false)
    {
        auto* root = product.MakeRoot().release();
        root->AddCoverPage(new BookPage(*root));
        root->AddCoverPage(new BookPage(*root));
        if (withSpine)
            root->SetSpine(new Spine(*root, product.cover->FindSpineVariant(0)));
        WithPages(root, pages);
        document.SetCommandProcessor(document.OnCreateCommandProcessor());
        document.SetBook(new Book(root, &pictures, "hash"));
    }

    BookRoot& Root() { return document.GetBook()->GetRoot(); }
    BookPage& Page(unsigned index) { return *Root().GetPage(index); }
    wxCommandProcessor& History() { return *document.GetCommandProcessor(); }

    // A picture box on the container, on top; the container owns it.
    ImageElement* AddImage(ElementContainer& container, const wxRect& rect, bool withPicture = false)
    {
        auto* box = new ImageElement(Root(), rect.x, rect.y, rect.width, rect.height);
        if (withPicture)
            box->GetImageHolder().SetProxy(Picture(wxSize(400, 300)));
        container.AddElement(box);
        return box;
    }

    // The book file as the writer makes it now.
    std::string Bytes()
    {
        SimpleBookPackager packager(false, "Lorvanta Designer", "test");
        return WriteBookBytes(*document.GetBook(), packager);
    }

    // Undoes everything that can be undone; answers how many steps.
    int UndoAll()
    {
        int steps = 0;
        while (History().CanUndo() && History().Undo())
            ++steps;
        return steps;
    }

    // Gives its proxies back after the document let go of them.
    struct PictureFactory : PreshrinkImageProxyFactory {
        PictureFactory() : PreshrinkImageProxyFactory(wxSize(320, 320)) {}
        ~PictureFactory() override { Purge(); }
    };

    ProductFixture product;
    PictureFactory pictures;
    BookDocument document;
    BookEditor editor{&document};
};

// One undo step against the book file: the step changes the file (unless
// it only selects), undo gives back the file byte for byte, redo the file
// after the step.
inline void ExpectRoundTrip(EditorFixture& fixture, const std::function<void()>& step, bool changesFile = true)
{
    const std::string before = fixture.Bytes();
    const wxCommand* previous = fixture.History().GetCurrentCommand();
    step();
    ASSERT_NE(fixture.History().GetCurrentCommand(), previous) << "a step was recorded";
    const std::string after = fixture.Bytes();
    EXPECT_EQ(after != before, changesFile);
    ASSERT_TRUE(fixture.History().Undo());
    EXPECT_EQ(fixture.History().GetCurrentCommand(), previous) << "exactly one step";
    EXPECT_EQ(fixture.Bytes(), before) << "undo";
    ASSERT_TRUE(fixture.History().Redo());
    EXPECT_EQ(fixture.Bytes(), after) << "redo";
}
