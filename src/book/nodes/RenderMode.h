// The render mode every node and decorator draws with, and what each mode
// shows: element outlines, placeholders and warning frames below the
// read-only preview; node outlines, fold lines and missing-page marks below
// a text box drawn into a picture, which also clips to the page plus its
// margins instead of the page.
#pragma once

enum RenderMode : int {
    kRenderLayoutPreview = 0, // layout pickers: placeholders and sample text only
    kRenderEditing = 1,       // the editing view
    kRenderThumbnail = 2,     // overview thumbnails and background previews
    kRenderPreview = 3,       // the read-only preview
    kRenderPicture = 4,       // a text box drawn into a picture
};

inline bool DrawsElementMarks(int mode)
{
    return mode < kRenderPreview;
}

inline bool DrawsNodeMarks(int mode)
{
    return mode < kRenderPicture;
}

inline bool ClipsToOuterRect(int mode)
{
    return mode > kRenderPreview;
}
