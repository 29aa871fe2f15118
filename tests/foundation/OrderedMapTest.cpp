/*
 * Tests OrderedMap, a map from wxString keys to pointers that keeps its keys in the order they
 * were first put, and the text access of OrderedStringMap. Tracked counts its live instances, so a
 * test can see whether an owning map (SetOwnsValues(true)) deletes values when they are replaced,
 * removed, cleared or the map is destroyed, and whether a non-owning map leaves them alone. The
 * tests cover lookup by key and by position, replacement that keeps a key's place, removal by key
 * and by condition, and growth to 500 keys.
 */
#include "foundation/OrderedMap.h"
#include "foundation/OrderedStringMap.h"

#include <gtest/gtest.h>

namespace {
// Counts its live instances so that the tests see what the map deletes.
struct Tracked {
    static int alive;
    Tracked() { ++alive; }
    ~Tracked() { --alive; }
};
// alive is shared by every test, so each test that checks the count sets it to zero first.
int Tracked::alive = 0;

// Builds the wxArrayString that GetKeys is compared with, holding the keys in the given order.
wxArrayString Keys(std::initializer_list<const char*> keys)
{
    wxArrayString result;
    for (const char* key : keys)
        result.Add(key);
    return result;
}
}

TEST(OrderedMapTest, KeepsInsertionOrderWhateverTheHashOrder)
{
    OrderedMap<Tracked> map;
    // The keys go in as b, a, c, which is not sorted, so getting them back in that order shows
    // insertion order rather than a sorted or hash order.
    Tracked b, a, c;
    map.Put("b", &b);
    map.Put("a", &a);
    map.Put("c", &c);
    EXPECT_EQ(map.GetKeys(), Keys({"b", "a", "c"}));
    // GetAt counts positions in insertion order: index 1 is the second key put, "a".
    EXPECT_EQ(map.GetAt(1), &a);
    EXPECT_EQ(map.Get("missing"), nullptr);
    EXPECT_EQ(map.GetCount(), 3u);
}

TEST(OrderedMapTest, ReplacingKeepsPlaceAndOwningMapDeletesOldValue)
{
    Tracked::alive = 0;
    {
        OrderedMap<Tracked> map;
        map.SetOwnsValues(true);
        map.Put("a", new Tracked);
        map.Put("b", new Tracked);
        Tracked* replacement = new Tracked;
        // Three values were created and replacing "a" deletes the first one, so alive is 2; "a"
        // still comes before "b".
        map.Put("a", replacement);
        EXPECT_EQ(Tracked::alive, 2);
        EXPECT_EQ(map.GetKeys(), Keys({"a", "b"}));
        EXPECT_EQ(map.Get("a"), replacement);
    }
    // Destroying the owning map deletes the two values it still holds.
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(OrderedMapTest, PuttingTheStoredValueAgainDoesNotDeleteIt)
{
    Tracked::alive = 0;
    OrderedMap<Tracked> map;
    map.SetOwnsValues(true);
    Tracked* value = new Tracked;
    map.Put("a", value);
    // Putting the stored pointer again leaves it alive, so Get still returns a live object and
    // alive stays 1.
    map.Put("a", value);
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(map.Get("a"), value);
    // Clear on an owning map deletes the values it holds.
    map.Clear();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(OrderedMapTest, RemoveKeepsOrderOfTheOthers)
{
    OrderedMap<Tracked> map;
    Tracked a, b, c;
    map.Put("a", &a);
    map.Put("b", &b);
    map.Put("c", &c);
    // Removing a key that is not there answers false and leaves the count at 3.
    EXPECT_FALSE(map.Remove("x"));
    EXPECT_EQ(map.GetCount(), 3u);
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_EQ(map.GetKeys(), Keys({"a", "c"}));
    EXPECT_FALSE(map.Contains("b"));
}

TEST(OrderedMapTest, ClearOnNonOwningMapLeavesValuesAlive)
{
    Tracked::alive = 0;
    Tracked* value = new Tracked;
    {
        OrderedMap<Tracked> map;
        map.Put("a", value);
        map.Clear();
        EXPECT_TRUE(map.IsEmpty());
    }
    // Neither Clear nor the destructor of a non-owning map deleted the value, so the test deletes
    // it itself.
    EXPECT_EQ(Tracked::alive, 1);
    delete value;
}

TEST(OrderedMapTest, GrowingTheTableKeepsKeyOrderAndNullValues)
{
    OrderedMap<Tracked> map;
    wxArrayString expected;
    // Keys go in from key499 down to key0, so 500 entries make the table grow while the order must
    // still follow insertion; a nullptr value still counts as present, so Contains is true while
    // Get gives nullptr.
    for (int i = 0; i < 500; ++i) {
        const wxString key = wxString::Format("key%d", 499 - i);
        map.Put(key, nullptr);
        expected.Add(key);
    }
    EXPECT_EQ(map.GetKeys(), expected);
    EXPECT_TRUE(map.Contains("key0"));
    EXPECT_EQ(map.Get("key0"), nullptr);
}

TEST(OrderedStringMapTest, MissingKeyGivesEmptyText)
{
    OrderedStringMap map;
    map.PutText("x", "eins");
    // The second PutText replaces the first text, and GetText of an absent key gives an empty text
    // instead of failing.
    map.PutText("x", "zwei");
    EXPECT_EQ(map.GetText("x"), "zwei");
    EXPECT_EQ(map.GetText("y"), "");
}

// Removing by a condition keeps the other keys in their order, deletes the
// removed values of an owning map and leaves every key findable.
TEST(OrderedMapTest, RemoveIfKeepsTheOrderOfTheRest)
{
    Tracked::alive = 0;
    {
        OrderedMap<Tracked> map;
        map.SetOwnsValues(true);
        for (const char* key : {"a", "b", "c", "d", "e", "f"})
            map.Put(key, new Tracked);
        std::string seen;
        // The condition is asked once for each key in key order, which seen records; it removes a,
        // c, d and f, so RemoveIf answers 4 and two Tracked stay alive.
        EXPECT_EQ(map.RemoveIf([&seen](const wxString& key, Tracked*) {
            seen += key.utf8_string();
            return key == "a" || key == "c" || key == "d" || key == "f";
        }),
                  4u);
        EXPECT_EQ(seen, "abcdef") << "asked in key order";
        EXPECT_EQ(map.GetKeys(), Keys({"b", "e"}));
        EXPECT_EQ(Tracked::alive, 2);
        EXPECT_FALSE(map.Contains("c"));
        EXPECT_NE(map.Get("e"), nullptr);
        // A condition that removes nothing answers 0 and leaves the order as it was.
        EXPECT_EQ(map.RemoveIf([](const wxString&, Tracked*) { return false; }), 0u);
        EXPECT_EQ(map.GetKeys(), Keys({"b", "e"}));
        // A key put after RemoveIf goes to the end, so the positions left by the removal stay
        // consistent.
        map.Put("g", new Tracked);
        EXPECT_EQ(map.GetKeys(), Keys({"b", "e", "g"}));
    }
    EXPECT_EQ(Tracked::alive, 0);
}
