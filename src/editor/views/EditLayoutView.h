// The editing view of a whole spread. The spread is one surface: new,
// pasted and laid-out boxes go into its first page, and a box may reach
// across the fold; the move mode says whether a selected box may be moved
// onto the neighbour page.
#pragma once

#include "editor/views/EditorView.h"

class FacingPages;
class wxString;

class EditLayoutView : public EditorView
{
public:
    // Which neighbour a box may be moved onto: none, the right page or the
    // left page.
    enum MoveMode { kStayOnPage, kOntoRightPage, kOntoLeftPage };

    explicit EditLayoutView(EditorDecoratorStack* stack) : EditorView(stack) {}

    ElementContainer* GetContainerAt(const wxPoint& point) override;
    wxPoint CollectElements(ElementContainer* container, std::vector<Element*>& elements) override;
    void SelectAll() override;
    void AddUnitGuides(GuidelineDecorator& guides, int tolerance, const wxSize& selection) override;
    void UpdateMoveMode() override;
    wxRect GetMoveArea(Element* element) override;
    wxSize GetAreaSize(Element* element) override;
    void Paste() override;
    void RemoveBackgroundImage() override;
    void ChangeBackgroundColour() override;

    // The page of the spread an edit acts on: the only page, else the only
    // editable page, else the one the user picks (the spine too, on the
    // cover spread when offered); null when the choice is cancelled.
    virtual ElementContainer* ChoosePage(const wxString& title, bool offerSpine);

    int GetMoveMode() const { return m_moveMode; }

private:
    // The spread shown, null without one.
    FacingPages* GetSpread() const;

    int m_moveMode = kStayOnPage;

    wxDECLARE_ABSTRACT_CLASS(EditLayoutView);
};
