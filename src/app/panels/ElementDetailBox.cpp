/*
 * Keeps the spin fields in step with the selected box and writes edits straight back to it. A
 * selection event loads the box, remembers its size as the aspect and sets the field ranges from
 * its page before filling the values. Field edits are converted from millimetres to layout units
 * through the page layout's dpi; a move also recomputes the ranges, and every change goes to
 * DocumentChanged. The tool buttons select a mode on the view through the kToolButtons table.
 */
#include "app/panels/ElementDetailBox.h"

#include "book/BookRoot.h"
#include "book/containers/ElementContainer.h"
#include "book/elements/Element.h"
#include "catalogue/PageLayout.h"
#include "controls/CustomButton2.h"
#include "controls/CustomSpinCtrl.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "editor/views/EditorView.h"
#include "foundation/Numbers.h"

#include <wx/checkbox.h>
#include <wx/docview.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <iterator>

namespace {

// The smallest width and height a box can be given here, in millimetres.
constexpr int kMinimumSide = 20;

// Ties a tool button id to its label and to the view's tool mode it selects.
struct ToolButton {
    int id;
    const char* label;
    int mode;
};

// Four entries, one for each slot of m_tools in the same order; SelectTool and OnTool both walk
// this table.
const ToolButton kToolButtons[] = {
    {ElementDetailBox::kEditBoxesId, "Boxen bearbeiten", EditorView::kEditBoxes},
    {ElementDetailBox::kNewTextBoxId, "Neue Textbox", EditorView::kNewTextBoxTool},
    {ElementDetailBox::kNewImageBoxId, "Neue Bildbox", EditorView::kNewImageBoxTool},
    {ElementDetailBox::kDeleteBoxId, "Box löschen", EditorView::kDeleteBoxTool},
};

// The ids of the controls that act on the shown box.
const int kBoxControls[] = {
    ElementDetailBox::kXId,           ElementDetailBox::kYId,       ElementDetailBox::kWidthId,
    ElementDetailBox::kHeightId,      ElementDetailBox::kToFrontId, ElementDetailBox::kToBackId,
    ElementDetailBox::kProportionalId,
};

} // namespace

ElementDetailBox::ElementDetailBox(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                                   const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name)
{
    // The controls have to exist before the FindWindow calls below, which would return null
    // otherwise.
    BuildControls();
    for (int control : kBoxControls)
        FindWindow(control)->Disable();
    SelectTool(kEditBoxesId);

    Bind(SelectionChangedEvent, &ElementDetailBox::OnSelectionChanged, this);
    // The range bindings rely on kXId..kYId, kWidthId..kHeightId, kToFrontId..kToBackId and
    // kEditBoxesId..kDeleteBoxId being consecutive in the enum.
    Bind(wxEVT_SPINCTRL, &ElementDetailBox::OnPosition, this, kXId, kYId);
    Bind(wxEVT_SPINCTRL, &ElementDetailBox::OnSize, this, kWidthId, kHeightId);
    Bind(wxEVT_CHECKBOX, &ElementDetailBox::OnProportional, this, kProportionalId);
    Bind(wxEVT_BUTTON, &ElementDetailBox::OnZOrder, this, kToFrontId, kToBackId);
    Bind(wxEVT_BUTTON, &ElementDetailBox::OnTool, this, kEditBoxesId, kDeleteBoxId);
}

void ElementDetailBox::BuildControls()
{
    const GuiStyle* style = GetStyle();
    // The four fields are created in id order with range 0..100 and value 0; no pointers are kept,
    // and Spin finds them again by id.
    for (int id = kXId; id <= kHeightId; ++id)
        new CustomSpinCtrl(style, this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, 0, 100, 0,
                           wxS("CustomSpinCtrl"));
    m_proportional = new wxCheckBox(this, kProportionalId, wxS("proportional"), wxDefaultPosition, wxDefaultSize,
                                    0, wxDefaultValidator, wxS("check"));
    // Proportional sizing is on from the start.
    m_proportional->SetValue(true);

    const auto text = [this](const wxString& label) {
        return new wxStaticText(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxS("staticText"));
    };
    // Three columns (label, control, unit) with 4-pixel gaps; only the control column grows.
    auto* grid = new wxFlexGridSizer(3, 4, 4);
    grid->AddGrowableCol(1);
    const struct {
        const char* label;
        wxWindow* control;
        const char* unit;
    } rows[] = {
        {"Position X:", Spin(kXId), "mm"},
        {"Position Y:", Spin(kYId), "mm"},
        {"", m_proportional, ""},
        {"Breite:", Spin(kWidthId), "mm"},
        {"Höhe:", Spin(kHeightId), "mm"},
    };
    // The checkbox row has empty label and unit texts so that it still fills three cells and the
    // grid stays aligned.
    for (const auto& row : rows) {
        grid->Add(text(wxString::FromUTF8(row.label)));
        grid->Add(row.control, 0, wxEXPAND);
        grid->Add(text(row.unit));
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(text(wxString::FromUTF8("Bitte wählen Sie eine Aktion:")));
    column->AddSpacer(8);
    // Fills m_tools in table order, with a 4-pixel spacer between buttons but none before the
    // first.
    for (size_t i = 0; i < std::size(kToolButtons); ++i) {
        if (i > 0)
            column->AddSpacer(4);
        m_tools[i] = style->CreateButton(this, kToolButtons[i].id, wxString::FromUTF8(kToolButtons[i].label));
        column->Add(m_tools[i], 0, wxEXPAND);
    }
    column->AddSpacer(20);
    column->Add(text(wxS("Aktuelle Box:")));
    column->AddSpacer(8);
    column->Add(grid, 0, wxEXPAND);
    column->AddSpacer(4);
    column->Add(style->CreateButton(this, kToFrontId, wxS("Nach vorne verschieben")), 0, wxEXPAND);
    column->AddSpacer(4);
    column->Add(style->CreateButton(this, kToBackId, wxS("Nach hinten verschieben")), 0, wxEXPAND);
    SetSizer(column);
}

CustomSpinCtrl* ElementDetailBox::Spin(int id) const
{
    // Only valid for kXId..kHeightId; any other id would be cast to the wrong type.
    return static_cast<CustomSpinCtrl*>(FindWindow(id));
}

void ElementDetailBox::SetView(EditorView* view)
{
    m_view = view;
    // Only the pointer is cleared; the fields keep whatever values and ranges they had.
    m_element = nullptr;
    if (view)
        view->SetDetailBox(this);
}

int ElementDetailBox::Millimetres(int units) const
{
    // Needs a shown box, since the dpi comes from its page layout. At 300 dpi, 600 units are 600 ×
    // 25.4 / 300 = 50.8, giving 51 mm.
    return MulDivRound(units, 25.4, m_element->GetRoot().GetPageLayout().GetDpi());
}

int ElementDetailBox::Units(int millimetres) const
{
    // The way back: 51 mm at 300 dpi is 51 × 300 / 25.4 ≈ 602.4, giving 602 units, so an edit can
    // shift a box by a couple of units from what was shown.
    return MulDivRound(millimetres, m_element->GetRoot().GetPageLayout().GetDpi(), 25.4);
}

void ElementDetailBox::SetRanges()
{
    const ElementContainer* page = m_element->GetOwner();
    // A box without an owning page leaves the ranges as they were.
    if (!page)
        return;
    const wxSize area = page->GetSize();
    const wxPoint at = m_element->GetPosition();
    const wxSize size = m_element->GetSize();
    // A box that reaches past its page gets an empty range, never an
    // inverted one.
    const auto range = [this](int id, int minimum, int maximum) {
        Spin(id)->SetRange(minimum, std::max(minimum, maximum));
    };
    // While this is set OnPosition and OnSize ignore spin events, so a range change that moves a
    // field's value does not write to the box.
    m_settingRanges = true;
    // At 300 dpi, a page 2480 units wide with a box 1180 wide gives X 0..110 mm (1300 units ≈
    // 110.07 mm).
    range(kXId, 0, Millimetres(area.x - size.x));
    range(kYId, 0, Millimetres(area.y - size.y));
    // Width and height are capped by the distance from the box's position to the page edge, and
    // never go below 20 mm.
    range(kWidthId, kMinimumSide, Millimetres(area.x - at.x));
    range(kHeightId, kMinimumSide, Millimetres(area.y - at.y));
    m_settingRanges = false;
}

void ElementDetailBox::UpdateEnabling()
{
    const bool shown = m_element != nullptr;
    if (!shown) {
        // Without a box the four fields become 0..0 with value 0; the flag keeps the spin handlers
        // out meanwhile.
        m_settingRanges = true;
        for (int id = kXId; id <= kHeightId; ++id) {
            Spin(id)->SetRange(0, 0);
            Spin(id)->SetValueWithoutEvent(0);
        }
        m_settingRanges = false;
    }
    for (int control : kBoxControls)
        FindWindow(control)->Enable(shown);
}

void ElementDetailBox::SelectTool(int id)
{
    // Exactly the matching button is shown selected, or none when id is not a tool id.
    for (size_t i = 0; i < std::size(kToolButtons); ++i)
        m_tools[i]->SetSelected(kToolButtons[i].id == id);
}

void ElementDetailBox::DocumentChanged()
{
    wxDocument* document = m_view ? m_view->GetDocument() : nullptr;
    // Without a view or a document nothing is flagged or redrawn.
    if (!document)
        return;
    document->Modify(true);
    document->UpdateAllViews();
}

void ElementDetailBox::OnSelectionChanged(wxCommandEvent& event)
{
    // The event's client data carries the newly selected element; null means nothing is selected.
    auto* element = static_cast<Element*>(event.GetClientData());
    if (element) {
        m_element = element;
        m_aspect = element->GetSize();
        // Ranges are set before the values, so each value is placed into its new range.
        SetRanges();
        Spin(kXId)->SetValueWithoutEvent(Millimetres(element->GetPosition().x));
        Spin(kYId)->SetValueWithoutEvent(Millimetres(element->GetPosition().y));
        Spin(kWidthId)->SetValueWithoutEvent(Millimetres(m_aspect.x));
        Spin(kHeightId)->SetValueWithoutEvent(Millimetres(m_aspect.y));
        UpdateEnabling();
    } else if (m_element) {
        m_element = nullptr;
        UpdateEnabling();
    }
    // Every selection change marks "Boxen bearbeiten" as current; this only changes the buttons,
    // not the view's tool mode.
    SelectTool(kEditBoxesId);
}

void ElementDetailBox::OnPosition(wxSpinEvent&)
{
    if (!m_element || m_settingRanges)
        return;
    // Both fields are read, so a change to X also writes Y back after a round trip through units;
    // the width and height limits depend on the position, hence SetRanges.
    m_element->SetPosition(wxPoint(Units(Spin(kXId)->GetValue()), Units(Spin(kYId)->GetValue())));
    SetRanges();
    DocumentChanged();
}

void ElementDetailBox::OnSize(wxSpinEvent& event)
{
    if (!m_element || m_settingRanges)
        return;
    CustomSpinCtrl* width = Spin(kWidthId);
    CustomSpinCtrl* height = Spin(kHeightId);
    // With proportions kept and a 600 × 300 aspect, setting the width to 80 mm sets the height to
    // 80 × 300 / 600 = 40 mm; a zero side in the aspect skips this.
    if (m_proportional->GetValue() && m_aspect.x > 0 && m_aspect.y > 0) {
        if (event.GetId() == kWidthId)
            height->SetValueWithoutEvent(MulDivRound(width->GetValue(), m_aspect.y, m_aspect.x));
        else
            width->SetValueWithoutEvent(MulDivRound(height->GetValue(), m_aspect.x, m_aspect.y));
    }
    m_element->SetSize(wxSize(Units(width->GetValue()), Units(height->GetValue())));
    DocumentChanged();
}

void ElementDetailBox::OnProportional(wxCommandEvent&)
{
    // Toggling either way takes the box's current size as the new ratio.
    if (m_element)
        m_aspect = m_element->GetSize();
}

void ElementDetailBox::OnZOrder(wxCommandEvent& event)
{
    ElementContainer* page = m_element ? m_element->GetOwner() : nullptr;
    // No box or a box without a page: there is nothing to reorder.
    if (!page)
        return;
    page->MoveElement(m_element, event.GetId() == kToFrontId ? -1 : 0);
    DocumentChanged();
}

// Without a view the tool buttons do nothing: there is no mode to set.
void ElementDetailBox::OnTool(wxCommandEvent& event)
{
    if (!m_view)
        return;
    const int id = event.GetId();
    SelectTool(id);
    // Any tool other than box editing drops the shown box and empties and disables the fields.
    if (id != kEditBoxesId) {
        m_element = nullptr;
        UpdateEnabling();
    }
    // The view gets the tool mode of the matching table entry.
    for (const ToolButton& tool : kToolButtons)
        if (tool.id == id)
            m_view->SetToolMode(tool.mode);
}
