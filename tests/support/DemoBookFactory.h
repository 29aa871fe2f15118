// The book factory as the application makes it for the demo tenant: the
// layouts and their digest from the layout file in the build's resource
// archive, and the tenant's "barcode" text as the root label.
#pragma once

#include "book/BookFactory.h"
#include "catalogue/LayoutFile.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/ResourceStore.h"
#include "support/TestPaths.h"

#include <wx/stream.h>

#include <memory>

// Null when the archive or its layout file cannot be read.
inline std::unique_ptr<BookFactory> MakeDemoBookFactory(ImageProxyFactory* pictures)
{
    ResourceStore store(BinaryPath("program/resource.db"), BinaryPath("program/no-origin.db"));
    std::unique_ptr<wxInputStream> layoutFile(store.OpenStream("layout.xml"));
    std::unique_ptr<wxInputStream> digested(store.OpenStream("layout.xml"));
    if (!layoutFile || !digested)
        return nullptr;
    PageLayoutMap* layouts = ReadPageLayouts(*layoutFile, 1);
    if (!layouts)
        return nullptr;
    return std::make_unique<BookFactory>(1, StreamDigest(*digested), store.GetString("barcode"), layouts, pictures);
}
