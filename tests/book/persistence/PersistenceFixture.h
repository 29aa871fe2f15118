// Tests of opening and saving documents: the demo tenant's products, the
// application shell stubbed with their book factory, and a folder for the
// documents and their pictures.
#pragma once

#include "../BookPictures.h"
#include "../DemoProducts.h"
#include "../StubApplicationShell.h"

#include "book/persistence/BookFiles.h"
#include "book/persistence/PersistenceStrategy.h"
#include "render/BuiltinObjects.h"
#include "render/ImageProxy.h"
#include "render/ImageHandlers.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <memory>
#include <string>

class PersistenceTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        InstallImageHandlers();
        RegisterBuiltinObjects();
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
    }

    void TearDown() override
    {
        m_shell.reset();
        DemoProductsTest::TearDown();
    }

    wxString Path(const wxString& name) const { return m_folder.Path(name); }

    // A four-page booklet with one picture box per picture file.
    HeldBook MakeWithPictures(const std::initializer_list<wxString>& pictures)
    {
        HeldBook book = Make("A4-hoch", "heft", 4);
        for (const wxString& picture : pictures)
            PlacePicture(*book, picture);
        return book;
    }

    static std::unique_ptr<PersistenceStrategy> StrategyFor(const wxString& path)
    {
        return std::unique_ptr<PersistenceStrategy>(CreatePersistenceStrategy(path));
    }

    // The names in a folder, sorted, hidden ones included.
    static wxArrayString Listing(const wxString& folder)
    {
        wxArrayString names;
        wxDir dir(folder);
        wxString name;
        for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_DEFAULT | wxDIR_HIDDEN); more;
             more = dir.GetNext(&name))
            names.Add(name);
        names.Sort();
        return names;
    }

    // The picture of the first picture box that shows one, in page order.
    static ImageProxy* PictureOf(const Book& book)
    {
        const BookRoot& root = book.GetRoot();
        for (unsigned page = 0; page < root.GetPageCount(); ++page) {
            const BookPage& container = *root.GetPage(page);
            for (size_t i = 0; i < container.GetElementCount(); ++i) {
                auto* box = dynamic_cast<ImageElement*>(container.GetElement(i));
                if (box && box->GetImageHolder().GetProxy())
                    return box->GetImageHolder().GetProxy();
            }
        }
        return nullptr;
    }

    // The file of that picture.
    static wxString PictureFileOf(const Book& book)
    {
        ImageProxy* picture = PictureOf(book);
        return picture ? picture->GetFileName() : wxString();
    }

    static std::string Bytes(const wxString& path) { return PictureFixtures::ReadBytes(path); }

    TempDir m_folder;
    std::unique_ptr<StubApplicationShell> m_shell;
};
