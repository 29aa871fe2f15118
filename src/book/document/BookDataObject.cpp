#include "book/document/BookDataObject.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kHeaderSize = 8;

int32_t ReadInt32(const void* data, size_t offset)
{
    int32_t value;
    std::memcpy(&value, static_cast<const char*>(data) + offset, sizeof value);
    return value;
}

bool IsCodePoint(uint32_t c)
{
    return c != 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

} // namespace

BookDataObject::BookDataObject() : wxCustomDataObject(GetFormat()) {}

const wxDataFormat& BookDataObject::GetFormat()
{
    static const wxDataFormat format("de.kintrope.lorvanta.data");
    return format;
}

void BookDataObject::SetData(int kind, const wxString& text)
{
    std::vector<int32_t> block;
    block.reserve(text.length() + 3);
    block.push_back(kind);
    block.push_back(static_cast<int32_t>(text.length()));
    for (const wxUniChar c : text)
        block.push_back(static_cast<int32_t>(c.GetValue()));
    block.push_back(0);
    wxCustomDataObject::SetData(block.size() * sizeof(int32_t), block.data());
}

// The number of characters of a well-formed block: at least 12 bytes, a
// length field of -1 with a 0 inside the block, or one whose characters and
// terminator fit the block. -1 for anything else, which counts as no data:
// the block may come from any other program on the display.
long BookDataObject::GetTextLength() const
{
    if (GetSize() < kHeaderSize + sizeof(int32_t))
        return -1;
    const size_t available = (GetSize() - kHeaderSize) / sizeof(int32_t);
    const int32_t length = ReadInt32(GetData(), 4);
    if (length == -1) {
        for (size_t i = 0; i < available; ++i)
            if (ReadInt32(GetData(), kHeaderSize + i * sizeof(int32_t)) == 0)
                return static_cast<long>(i);
        return -1;
    }
    if (length < 0 || static_cast<size_t>(length) >= available)
        return -1;
    return length;
}

int BookDataObject::GetKind() const
{
    return GetTextLength() < 0 ? 0 : ReadInt32(GetData(), 0);
}

wxString BookDataObject::GetText() const
{
    const long length = GetTextLength();
    wxString text;
    for (long i = 0; i < length; ++i) {
        const auto c = static_cast<uint32_t>(ReadInt32(GetData(), kHeaderSize + i * sizeof(int32_t)));
        if (IsCodePoint(c))
            text += wxUniChar(c);
    }
    return text;
}
