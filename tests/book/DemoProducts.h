// Tests over the demo tenant's products, made by a book factory as the
// application makes it, with the program's picture factory. Window tests
// put the fixture on their own base (DemoProductsTestOn<StyledFrameTest>).
#pragma once

#include "BookBytes.h"

#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/persistence/BookFiles.h"
#include "book/persistence/BookMap.h"
#include "book/persistence/BookParser.h"
#include "book/persistence/SimpleBookPackager.h"
#include "foundation/StatefulParser.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "render/RotatedImageProxy.h"
#include "support/DemoBookFactory.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/mstream.h>

#include <functional>
#include <memory>
#include <string>

// Gives a book's reference back.
struct BookRelease {
    void operator()(Book* book) const { book->DecRef(); }
};
using HeldBook = std::unique_ptr<Book, BookRelease>;

// A picture box on the book's first page showing the picture file.
inline ImageElement& PlacePicture(Book& book, const wxString& path, const wxRect& rect = wxRect(0, 0, 100, 100))
{
    BookPage* page = book.GetRoot().GetPage(0);
    auto* element = new ImageElement(book.GetRoot(), rect.x, rect.y, rect.width, rect.height);
    element->GetImageHolder().SetProxy(new RotatedImageProxy(book.CreateImageProxy(path, path)));
    page->AddElement(element);
    return *element;
}

template <class Base = ::testing::Test>
class DemoProductsTestOn : public Base
{
protected:
    // Books still held by a test go first: they hold pictures of the factory.
    ~DemoProductsTestOn() override { m_pictures.Purge(); }

    void SetUp() override
    {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        m_factory = MakeDemoBookFactory(&m_pictures);
        ASSERT_TRUE(m_factory) << "the build packs the demo layouts into program/resource.db";
    }

    // Books saved by SaveNew stay cached with pictures of the factory: they
    // leave the process-wide cache before the factory goes.
    void TearDown() override
    {
        for (const wxString& path : m_saved)
            BookMap::Get().Drop(path);
        Base::TearDown();
    }

    // A new product of the factory; fails the test when none is made.
    HeldBook Make(const char* layout, const char* cover, unsigned pages, const char* variant = "")
    {
        HeldBook book(m_factory->CreateBook(layout, variant, cover, pages));
        EXPECT_TRUE(book) << layout << " " << cover;
        return book;
    }

    // A new product saved through the document cache as the file at path,
    // after change made its changes; the path, or an empty text when no
    // product was made.
    wxString SaveNew(const wxString& path, const char* layout, const char* cover, unsigned pages,
                     const std::function<void(Book&)>& change = nullptr)
    {
        HeldBook book = Make(layout, cover, pages);
        if (!book)
            return wxString();
        if (change)
            change(*book);
        EXPECT_TRUE(SaveBook(book.get(), path)) << GetLastBookError();
        m_saved.Add(path);
        return path;
    }

    // A book file's bytes read back; fails the test when they do not read.
    HeldBook Read(const std::string& bytes)
    {
        BookParser reader(*m_factory);
        StatefulParser parser(&reader);
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        HeldBook book(parser.Parse(stream) ? reader.TakeBook() : nullptr);
        EXPECT_TRUE(book) << reader.GetErrors().GetText();
        return book;
    }

    // The book file's bytes, its pictures left where they are.
    std::string Write(Book& book)
    {
        SimpleBookPackager packager(false, "Lorvanta Designer", "2.12.3.0");
        return WriteBookBytes(book, packager);
    }

    PreshrinkImageProxyFactory m_pictures{wxSize(480, 480)};
    std::unique_ptr<BookFactory> m_factory;
    wxArrayString m_saved;
};

using DemoProductsTest = DemoProductsTestOn<>;
