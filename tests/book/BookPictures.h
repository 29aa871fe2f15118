// Picture boxes over real JPEG files for the book file tests.
#pragma once

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "render/RotatedImageProxy.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

// Writes a test-pattern JPEG into the folder (made when missing); answers its path.
inline wxString MakePicture(const wxString& folder, const wxString& name, const wxSize& size = wxSize(64, 48))
{
    wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    const wxString path = wxFileName(folder, name).GetFullPath();
    EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, size));
    return path;
}

// A new picture box showing the file on the book's first page.
inline ImageElement& AddPictureBox(Book& book, const wxString& path, const wxRect& rect = wxRect(0, 0, 100, 100))
{
    BookPage* page = book.GetRoot().GetPage(0);
    auto* element = new ImageElement(book.GetRoot(), rect.x, rect.y, rect.width, rect.height);
    element->GetImageHolder().SetProxy(new RotatedImageProxy(book.CreateImageProxy(path, path)));
    page->AddElement(element);
    return *element;
}
