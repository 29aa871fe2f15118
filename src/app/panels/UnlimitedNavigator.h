// The page navigator of products with any number of units (photo books and
// calendars): buttons to the first, previous, next and last unit, and a
// field that shows the current page number and takes one typed in.
#pragma once

#include "app/panels/PageNavigator.h"

class UnlimitedNavigator : public PageNavigator
{
public:
    enum { kFirstId = 6399, kPreviousId, kNextId, kLastId, kPageFieldId };

    UnlimitedNavigator(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       const wxString& name = wxS("PageNavigator"));

    // With the busy cursor: the buttons that lead somewhere enabled, the
    // field enabled and showing the current page number when there are
    // units at all.
    void UpdateControls() override;

private:
    void OnButton(wxCommandEvent& event);
    // A number typed in and Enter: to that page, reported; anything else
    // shows the current number again.
    void OnPageEntered(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
