// A side panel for one editing view: the view's four tool modes as buttons,
// the position and size of the selected box in whole millimetres to read
// and change (keeping its proportions when asked), and buttons that put the
// box on top of its page or at the bottom. It changes the box in place,
// without undo steps, then flags the document modified and has all its
// views redrawn. It follows the selection through SelectionChangedEvents.
#pragma once

#include "controls/CustomPanel.h"

#include <wx/gdicmn.h>

class CustomButton;
class CustomSpinCtrl;
class EditorView;
class Element;
class wxCheckBox;
class wxSpinEvent;

class ElementDetailBox : public CustomPanel
{
public:
    enum {
        kXId = 6199,
        kYId,
        kWidthId,
        kHeightId,
        kToFrontId,
        kToBackId,
        kProportionalId,
        kEditBoxesId,
        kNewTextBoxId,
        kNewImageBoxId,
        kDeleteBoxId,
    };

    // No view and no box: the box controls are disabled and "Boxen
    // bearbeiten" is the current tool.
    ElementDetailBox(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     const wxString& name = wxS("ElementDetailBox"));

    // The editing view served (not owned), or null; forgets the box shown
    // and tells the view about this panel. The controls stay as they are.
    void SetView(EditorView* view);
    EditorView* GetView() const { return m_view; }
    // The box shown, or null.
    Element* GetElement() const { return m_element; }

private:
    void BuildControls();
    CustomSpinCtrl* Spin(int id) const;
    // Layout units of the shown box's page layout to whole millimetres and back.
    int Millimetres(int units) const;
    int Units(int millimetres) const;
    // The ranges of the four fields for the shown box on its page.
    void SetRanges();
    // Enables the box controls with a box; without one empties and
    // disables them.
    void UpdateEnabling();
    // Shows the tool button of id as the current one.
    void SelectTool(int id);
    // Flags the view's document modified and redraws all its views.
    void DocumentChanged();

    void OnSelectionChanged(wxCommandEvent& event);
    void OnPosition(wxSpinEvent& event);
    void OnSize(wxSpinEvent& event);
    void OnProportional(wxCommandEvent& event);
    void OnZOrder(wxCommandEvent& event);
    void OnTool(wxCommandEvent& event);

    EditorView* m_view = nullptr;
    Element* m_element = nullptr;
    // The box's size when it was shown or "proportional" last clicked.
    wxSize m_aspect{0, 0};
    // Edit boxes, new text box, new image box, delete box.
    CustomButton* m_tools[4] = {};
    wxCheckBox* m_proportional = nullptr;
    // Set while the panel itself changes the fields' ranges.
    bool m_settingRanges = false;
};
