// The text blocks every element shares for its marks: the warning label,
// the placeholders "Ihr Bild" and "Ihr Text" and the layout previews' sample
// text. Made once, on the first drawing that needs one, and kept until the
// program ends. Drawing runs on the GUI thread only, so only it uses them.
#pragma once

#include <memory>

class TextBlock;

class SharedTextBlocks
{
public:
    static SharedTextBlocks& Get();

    // White, the default font in bold, centred both ways; its text is set by
    // each drawing.
    TextBlock& WarningLabel() { return *m_warning; }
    // "Ihr Bild": default font, black, centred horizontally, at the top.
    TextBlock& ImagePlaceholder() { return *m_image; }
    // "Ihr Text": default font, white, centred horizontally, at the top.
    TextBlock& TextPlaceholder() { return *m_text; }
    // The Latin sample text in black at point size 2, left-aligned.
    TextBlock& SampleText() { return *m_sample; }

private:
    SharedTextBlocks();
    ~SharedTextBlocks();

    std::unique_ptr<TextBlock> m_warning;
    std::unique_ptr<TextBlock> m_image;
    std::unique_ptr<TextBlock> m_text;
    std::unique_ptr<TextBlock> m_sample;
};
