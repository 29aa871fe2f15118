// The page navigator of products with a few fixed units (cards, canvases,
// flipcharts): up to four buttons that jump to named units. Which of them
// are shown, and where they lead, follows the layout code that the current
// work mode gives for the document shown.
#pragma once

#include "app/panels/PageNavigator.h"

class LimitedNavigator : public PageNavigator
{
public:
    enum { kOutsideId = 6399, kFrontId, kBackId, kInsideId };

    // All four buttons shown, each leading to unit 0; layout code 0.
    LimitedNavigator(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     const wxString& name = wxS("PageNavigator"));

    // With the busy cursor: when the current work mode's code for the view's
    // document differs from the last one, shows the buttons of that code and
    // sets their targets (hidden buttons keep theirs).
    void UpdateControls() override;

    int GetLayoutCode() const { return m_layout; }
    // The unit the button with that id leads to.
    size_t GetTarget(int id) const { return m_targets[id - kOutsideId]; }

private:
    void OnButton(wxCommandEvent& event);
    void ApplyLayout(int code);

    int m_layout = 0;
    size_t m_targets[4] = {0, 0, 0, 0};

    wxDECLARE_EVENT_TABLE();
};
