// The look of the "Tessaline" style's one-question wizard pages: the skin
// bitmap "dialog-bg1" filling the page, the page's heading bitmap across it,
// a round skin button in the bottom left corner (back or cancel), and below
// the heading the page's choice. Positions are pixels from the top left
// of the background, on the host's 960 x 700 client area.
#pragma once

class BitmapPanel;
class CustomButton1;
class GuiStyle;
class wxPoint;
class wxWindow;

namespace SkinnedPage {

// Where the pages' choice controls stand.
extern const wxPoint kChoicePosition;

// Builds the background as the page's only sizer item, with the heading
// bitmap and the corner button of cornerId ("button-cancel"); answers the
// background, parent of the page's other controls.
BitmapPanel* Build(const GuiStyle* style, wxWindow* page, const char* heading, int cornerId);
// A 63 x 63 button of the skin bitmaps normal and active at position.
CustomButton1* AddRoundButton(const GuiStyle* style, wxWindow* background, int id, const char* normal,
                              const char* active, const wxPoint& position);

} // namespace SkinnedPage
