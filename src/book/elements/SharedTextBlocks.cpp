/*
 * Builds the four shared text blocks once, from the default font, with fixed colours, alignments
 * and texts. The object is allocated on the first Get and never destroyed. Callers change a shared
 * block's text or rotation before drawing it, so each drawing must set what it needs.
 */
#include "book/elements/SharedTextBlocks.h"

#include "render/FontRegistry.h"
#include "render/TextBlock.h"

namespace {

const char* const kSampleText =
    "Lorem ipsum dolor sit amet, consectetur adipisicing elit, sed do eiusmod tempor incididunt ut labore et "
    "dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea "
    "commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat "
    "nulla pariatur. Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim "
    "id est laborum.";

// Builds one block with font, colour, both alignments and text.
std::unique_ptr<TextBlock> MakeBlock(const wxFont& font, const wxColour& colour, int horizontal, int vertical,
                                     const wxString& text)
{
    auto block = std::make_unique<TextBlock>(font);
    block->SetColour(colour);
    block->SetHorizontalAlignment(horizontal);
    block->SetVerticalAlignment(vertical);
    block->SetText(text);
    return block;
}

}

SharedTextBlocks& SharedTextBlocks::Get()
{
    // Made once, thread-safely, and never destroyed: drawing may still run
    // while static objects are torn down.
    static SharedTextBlocks* blocks = new SharedTextBlocks;
    return *blocks;
}

SharedTextBlocks::SharedTextBlocks()
{
    // Bold and tiny variants are copies of the default font, so the default itself stays
    // unchanged.
    const wxFont font = GetDefaultFont();
    wxFont bold = font;
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    wxFont tiny = font;
    tiny.SetPointSize(2);
    // The warning label starts empty; DrawWarning sets its text before each drawing.
    m_warning = MakeBlock(bold, wxColour(255, 255, 255), TextBlock::kCentre, TextBlock::kMiddle, wxString());
    m_image = MakeBlock(font, wxColour(0, 0, 0), TextBlock::kCentre, TextBlock::kTop, "Ihr Bild");
    m_text = MakeBlock(font, wxColour(255, 255, 255), TextBlock::kCentre, TextBlock::kTop, "Ihr Text");
    m_sample = MakeBlock(tiny, wxColour(0, 0, 0), TextBlock::kLeft, TextBlock::kTop, kSampleText);
}

SharedTextBlocks::~SharedTextBlocks() = default;
