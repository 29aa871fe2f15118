// The view the document template names: the document manager makes one for
// every document it creates or opens. It shows nothing and handles no
// event, and passes none on to its document; the work modes make the views
// that are shown.
#pragma once

#include <wx/docview.h>

class DummyView : public wxView
{
public:
    void OnDraw(wxDC*) override {}
    bool ProcessEvent(wxEvent&) override { return false; }

    wxDECLARE_DYNAMIC_CLASS(DummyView);
};
