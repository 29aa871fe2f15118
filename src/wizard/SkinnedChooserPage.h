// The base of the "Tessaline" pages that ask with a chooser (format, cover,
// template): the skinned page with its heading and corner button, the
// chooser of id 6000 below the heading, and a click on one of its items
// going on at once; a click on an empty slot does nothing.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class ItemChooser;
class NewProductRequest;

class SkinnedChooserPage : public MainDialogPlugin
{
public:
    ItemChooser* GetChooser() const { return m_chooser; }

protected:
    SkinnedChooserPage(const GuiStyle* style, MainDialog* host, NewProductRequest& request, const char* heading,
                       int cornerId);

    NewProductRequest& GetRequest() const { return m_request; }
    // The data of the chooser's current item; null when it has none.
    void* GetChosenData() const;

private:
    void OnChooserClicked(wxCommandEvent& event);

    NewProductRequest& m_request;
    ItemChooser* m_chooser;
};
