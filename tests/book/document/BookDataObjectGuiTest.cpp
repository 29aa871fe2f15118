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

TEST(BookDataObjectGuiTest, ReadsBlocksOfAnyLengthField)
{
    struct Case {
        std::vector<int32_t> block;
        int kind;
        const char* text;
    };
    const Case cases[] = {
        {{2, -1, 'x', 'y', 0, 'z', 0}, 2, "xy"},            // up to the terminating 0
        {{2, -1, 'x', 'y'}, 2, "xy"},                       // no terminator: the end of the block
        {{4, 1000000, 'a', 'b', 0}, 4, "ab"},               // longer than the block
        {{4, 0x7fffffff, 'a'}, 4, "a"},
        {{6, 2, 'a', 'b', 'c', 0}, 6, "ab"},                 // the length decides
        {{6, 3, 'a', 0x110000, 0xD800, 0}, 6, "a"},          // no code points
        {{3}, 3, ""},                                        // a kind only
    };
    for (const Case& c : cases) {
        BookDataObject data;
        Load(data, c.block.data(), c.block.size() * sizeof(int32_t));
        EXPECT_EQ(data.GetKind(), c.kind);
        EXPECT_EQ(data.GetText(), c.text) << c.block.size() << " words";
    }
    BookDataObject odd;
    const char bytes[] = {1, 0, 0, 0, -1, -1, -1, -1, 'a', 0, 0};
    Load(odd, bytes, sizeof bytes);
    EXPECT_EQ(odd.GetKind(), 1);
    EXPECT_EQ(odd.GetText(), "") << "a partial character is not read";
}
