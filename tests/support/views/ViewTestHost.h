// The page canvas as the view tests host one BookView: the program's own
// PageEditor, made with the main window's arguments (it paints the view,
// sizes its scrolled area when the view posts a ViewChangedEvent, forwards
// the mouse with the scroll offset, asks for the hover hint once the pointer
// rests, and installs a BookDropTarget when the view accepts drops). It
// never deletes its view.
#pragma once

#include "app/panels/PageEditor.h"

class ViewTestHost : public PageEditor
{
public:
    explicit ViewTestHost(wxWindow* parent);
};
