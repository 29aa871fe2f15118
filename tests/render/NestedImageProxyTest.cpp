/*
 * Checks PlainNestedProxy, which serves pictures from an inner TestImageProxy and holds a counted
 * reference to it, with ImageCacheFixture's cache keeping pictures alive. Each test creates its
 * proxies with new and ends with DecRef.
 */
#include "TestImageProxy.h"

#include <gtest/gtest.h>

namespace {

class NestedImageProxyTest : public ImageCacheFixture
{
};

}

TEST_F(NestedImageProxyTest, PicturesShareTheInnerProxysPicture)
{
    TestImageProxy* inner = new TestImageProxy(wxSize(80, 60));
    PlainNestedProxy* nested = new PlainNestedProxy(inner);
    wxImage* picture = nested->GetImage(wxSize(40, 30));
    EXPECT_TRUE(picture->IsSameAs(*inner->GetImage(wxSize(40, 30))));
    // There is one load although the picture was requested twice at 40 × 30, because the inner
    // proxy kept the first.
    EXPECT_EQ(inner->GetLoads(), 1);
    EXPECT_EQ(nested->GetFileName(), "<test>");
    nested->DecRef();
}

TEST_F(NestedImageProxyTest, OnlyADeepReleaseReachesTheInnerProxy)
{
    TestImageProxy* inner = new TestImageProxy(wxSize(80, 60));
    // The test's own reference keeps inner alive after nested is gone, so its count can still be
    // read.
    inner->IncRef();
    PlainNestedProxy* nested = new PlainNestedProxy(inner);
    nested->GetImage(wxSize(40, 30));

    // A shallow release empties only the nested proxy's cache; adding kReleaseDeep carries the
    // release on to the inner proxy.
    nested->Release(ImageProxy::kReleaseAll);
    EXPECT_EQ(nested->GetCachedImageSize(), wxSize(0, 0));
    EXPECT_EQ(inner->GetCachedImageSize(), wxSize(40, 30));

    nested->GetImage(wxSize(40, 30));
    nested->Release(ImageProxy::kReleaseAll | ImageProxy::kReleaseDeep);
    EXPECT_EQ(nested->GetCachedImageSize(), wxSize(0, 0));
    EXPECT_EQ(inner->GetCachedImageSize(), wxSize(0, 0));
    // The cache held both; once it lets go, the nested proxy ends and gives
    // back its reference to the inner one.
    nested->DecRef();
    ReleaseLargeImages();
    EXPECT_EQ(inner->GetRefCount(), 1);
    inner->DecRef();
}

TEST_F(NestedImageProxyTest, WithoutAnInnerProxyNothingIsThere)
{
    PlainNestedProxy* nested = new PlainNestedProxy(nullptr);
    EXPECT_FALSE(nested->IsOk());
    EXPECT_FALSE(nested->HasFileChanged());
    EXPECT_EQ(nested->GetModificationTime(), nullptr);
    // With no inner proxy, CheckFile is expected to return without effect.
    nested->CheckFile();
    nested->DecRef();
}

TEST_F(NestedImageProxyTest, CopyHoldsItsOwnReferenceToTheInnerProxy)
{
    bool deleted = false;
    TestImageProxy* inner = new TestImageProxy(wxSize(8, 8), &deleted);
    PlainNestedProxy* nested = new PlainNestedProxy(inner);
    PlainNestedProxy* copy = new PlainNestedProxy(*nested);
    // The copy takes a reference of its own, so inner is deleted only after both proxies drop
    // theirs.
    EXPECT_EQ(inner->GetRefCount(), 2);
    nested->DecRef();
    EXPECT_FALSE(deleted);
    copy->DecRef();
    EXPECT_TRUE(deleted);
}
