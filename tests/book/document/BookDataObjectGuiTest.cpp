// The drag-and-drop payload: its byte layout against hand-made blocks, the
// text up to the terminating 0, and blocks from another program whose
// length field does not fit the block.
#include "book/document/BookDataObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<int32_t> BlockOf(const BookDataObject& data)
{
    std::vector<int32_t> block(data.GetSize() / sizeof(int32_t));
    data.GetDataHere(block.data());
    return block;
}

// A block as the toolkit hands over dropped data.
void Load(wxCustomDataObject& data, const void* block, size_t size)
{
    data.SetData(size, block);
}

} // namespace

TEST(BookDataObjectGuiTest, WritesKindLengthCharactersAndATerminator)
{
    BookDataObject data;
    EXPECT_EQ(data.GetFormat().GetId(), "de.kintrope.lorvanta.data");
    data.SetData(BookDataObject::kContentLayout, "abc");
    EXPECT_EQ(data.GetSize(), 24u);
    EXPECT_EQ(BlockOf(data), (std::vector<int32_t>{3, 3, 'a', 'b', 'c', 0}));
    EXPECT_EQ(data.GetKind(), 3);
    EXPECT_EQ(data.GetText(), "abc");
    // The same block through the toolkit's data object, and back.
    const wxDataObject& plain = data;
    ASSERT_EQ(plain.GetDataSize(BookDataObject::GetFormat()), 24u);
    std::vector<int32_t> copied(6);
    ASSERT_TRUE(plain.GetDataHere(BookDataObject::GetFormat(), copied.data()));
    EXPECT_EQ(copied, (std::vector<int32_t>{3, 3, 'a', 'b', 'c', 0}));
    BookDataObject received;
    static_cast<wxDataObject&>(received).SetData(BookDataObject::GetFormat(), 24, copied.data());
    EXPECT_EQ(received.GetKind(), 3);
    EXPECT_EQ(received.GetText(), "abc");

    data.SetData(BookDataObject::kPictureFile, L"/home/anna/Fotos/Größe 𝄞.jpg");
    EXPECT_EQ(data.GetText(), L"/home/anna/Fotos/Größe 𝄞.jpg") << "characters beyond 16 bits stay whole";
    EXPECT_EQ(data.GetSize(), 12u + 4u * 28u);
}

TEST(BookDataObjectGuiTest, AnEmptyObjectHasKindZero)
{
    BookDataObject data;
    EXPECT_EQ(data.GetKind(), 0);
    EXPECT_EQ(data.GetText(), "");
}

TEST(BookDataObjectGuiTest, ReadsWellFormedBlocksAndCountsMalformedOnesAsNoData)
{
    struct Case {
        std::vector<int32_t> block;
        int kind;
        const char* text;
    };
    const Case cases[] = {
        {{2, -1, 'x', 'y', 0, 'z', 0}, 2, "xy"},            // up to the terminating 0
        {{6, 2, 'a', 'b', 'c', 0}, 6, "ab"},                 // the length decides
        {{6, 2, 'a', 'b', 0}, 6, "ab"},                      // exactly the block
        {{6, 0, 0}, 6, ""},                                  // an empty text
        {{6, 3, 'a', 0x110000, 0xD800, 0}, 6, "a"},          // no code points
        // From another program: no data at all.
        {{2, -1, 'x', 'y'}, 0, ""},                          // -1 without a terminator
        {{2, -1}, 0, ""},
        {{4, 1000000, 'a', 'b', 0}, 0, ""},                  // longer than the block
        {{4, 0x7fffffff, 'a'}, 0, ""},
        {{6, 2, 'a', 'b'}, 0, ""},                           // no room for the terminator
        {{4, -2, 'a', 0}, 0, ""},                            // other negative lengths
        {{4, INT32_MIN, 'a', 0}, 0, ""},
        {{3}, 0, ""},                                        // shorter than 12 bytes
        {{3, 0}, 0, ""},
    };
    for (const Case& c : cases) {
        BookDataObject data;
        Load(data, c.block.data(), c.block.size() * sizeof(int32_t));
        EXPECT_EQ(data.GetKind(), c.kind) << c.block.size() << " words, length " << (c.block.size() > 1 ? c.block[1] : 0);
        EXPECT_EQ(data.GetText(), c.text) << c.block.size() << " words";
    }
    BookDataObject odd;
    const char bytes[] = {1, 0, 0, 0, -1, -1, -1, -1, 'a', 0, 0};
    Load(odd, bytes, sizeof bytes);
    EXPECT_EQ(odd.GetKind(), 0) << "a partial character is no terminator";
    EXPECT_EQ(odd.GetText(), "");
    const char counted[] = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Load(odd, counted, sizeof counted);
    EXPECT_EQ(odd.GetKind(), 0) << "11 bytes are too short";
}
