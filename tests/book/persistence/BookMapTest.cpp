// The document cache keeps its reference counts balanced: an entry made for a
// loaded book holds no reference, one made by a save holds its own, and only
// those are ever given back, so that replacing or dropping an entry never
// frees a book someone still has open.
#include "../DemoProducts.h"

#include "book/persistence/BookMap.h"

namespace {

class BookMapTest : public DemoProductsTest
{
protected:
    // A loaded book: the caller's reference, an entry without one.
    Book* Loaded(const wxString& path)
    {
        Book* book = Make("A4-hoch", "heft", 4).release();
        EXPECT_TRUE(m_cache.Register(path, book));
        return book;
    }
    // A saved book: the caller's reference and the cache's own.
    Book* Saved(const wxString& path)
    {
        Book* book = Make("A4-hoch", "heft", 4).release();
        if (m_cache.Register(path, book))
            m_cache.Adopt(path);
        return book;
    }

    BookMap m_cache;
};

} // namespace

TEST_F(BookMapTest, LoadingAPathTwiceSharesTheBook)
{
    Book* book = Loaded("/F/a.lv");
    EXPECT_EQ(m_cache.Find("/F/a.lv"), book);
    EXPECT_EQ(book->GetPath(), "/F/a.lv");
    EXPECT_EQ(m_cache.Find("/F/./a.lv"), nullptr) << "paths are compared as text";
    book->IncRef();  // the second opener
    m_cache.Release(book);
    EXPECT_EQ(m_cache.Find("/F/a.lv"), book) << "still open once";
    m_cache.Release(book);
    EXPECT_EQ(m_cache.GetCount(), 0u);
}

TEST_F(BookMapTest, ASavedBookStaysCachedAfterItsDocumentClosed)
{
    Book* book = Saved("/F/a.lv");
    EXPECT_TRUE(m_cache.IsOwned("/F/a.lv"));
    EXPECT_EQ(book->GetRefCount(), 2);
    m_cache.Release(book);
    EXPECT_EQ(m_cache.Find("/F/a.lv"), book);
    EXPECT_EQ(book->GetRefCount(), 1);
    // Saved again under the same path: no second reference of the cache's.
    EXPECT_FALSE(m_cache.Register("/F/a.lv", book));
    m_cache.Adopt("/F/a.lv");
    EXPECT_EQ(book->GetRefCount(), 1);
}

TEST_F(BookMapTest, SavingUnderANewPathMovesTheEntry)
{
    Book* book = Loaded("/F/a.lv");
    EXPECT_FALSE(m_cache.Register("/F/b.lv", book));
    EXPECT_EQ(m_cache.Find("/F/a.lv"), nullptr);
    EXPECT_EQ(m_cache.Find("/F/b.lv"), book);
    EXPECT_EQ(book->GetPath(), "/F/b.lv");
    EXPECT_FALSE(m_cache.IsOwned("/F/b.lv"));
    EXPECT_EQ(book->GetRefCount(), 1);
    m_cache.Release(book);
    EXPECT_EQ(m_cache.GetCount(), 0u);
}

// Saving over another cached document displaces its entry; the other book
// loses a reference only when the entry held one of its own.
TEST_F(BookMapTest, SavingOverAnotherDocumentFreesNothingInUse)
{
    for (bool otherWasSaved : {false, true}) {
        SCOPED_TRACE(otherWasSaved ? "other saved" : "other loaded");
        Book* other = otherWasSaved ? Saved("/F/b.lv") : Loaded("/F/b.lv");
        const int otherCount = other->GetRefCount();
        Book* book = Make("A4-hoch", "heft", 4).release();
        EXPECT_TRUE(m_cache.Register("/F/b.lv", book));
        m_cache.Adopt("/F/b.lv");
        EXPECT_EQ(m_cache.Find("/F/b.lv"), book);
        EXPECT_EQ(other->GetRefCount(), otherCount - (otherWasSaved ? 1 : 0));
        EXPECT_EQ(other->GetPath(), "/F/b.lv");
        m_cache.Release(other);  // its document closes: the book goes
        m_cache.Release(book);
        EXPECT_EQ(m_cache.Find("/F/b.lv"), book) << "kept by its own reference";
    }
}

// A moved book takes its own entry along and displaces the one at the target.
TEST_F(BookMapTest, MovingOntoAnotherDocumentsPathReleasesOnlyAnOwnedEntry)
{
    Book* other = Saved("/F/b.lv");
    Book* book = Loaded("/F/a.lv");
    EXPECT_FALSE(m_cache.Register("/F/b.lv", book));
    EXPECT_EQ(m_cache.Find("/F/b.lv"), book);
    EXPECT_EQ(other->GetRefCount(), 1);
    EXPECT_EQ(m_cache.GetCount(), 1u);
    m_cache.Release(other);
    m_cache.Release(book);
    EXPECT_EQ(m_cache.GetCount(), 0u);
}

TEST_F(BookMapTest, DroppingTheEntryOfAnOpenDocumentKeepsTheBook)
{
    Book* loaded = Loaded("/F/a.lv");
    Book* saved = Saved("/F/b.lv");
    m_cache.Drop("/F/a.lv");
    m_cache.Drop("/F/b.lv");
    EXPECT_EQ(m_cache.GetCount(), 0u);
    EXPECT_EQ(loaded->GetRefCount(), 1);
    EXPECT_EQ(saved->GetRefCount(), 1);
    m_cache.Release(loaded);
    m_cache.Release(saved);
}
