// The editing view of one page (a book page or the spine): the page is the
// surface, its boxes are all the boxes shown.
#pragma once

#include "editor/views/EditorView.h"

class EditSingleView : public EditorView
{
public:
    explicit EditSingleView(EditorDecoratorStack* stack) : EditorView(stack) {}
    // Made by name by the toolkit: no stack, so it draws and runs nothing.
    EditSingleView() = default;

    ElementContainer* GetContainerAt(const wxPoint& point) override;
    wxPoint CollectElements(ElementContainer* container, std::vector<Element*>& elements) override;
    void SelectAll() override;
    void AddUnitGuides(GuidelineDecorator& guides, int tolerance, const wxSize& selection) override;
    wxRect GetMoveArea(Element* element) override;
    wxSize GetAreaSize(Element* element) override;
    void Paste() override;
    void RemoveBackgroundImage() override;
    void ChangeBackgroundColour() override;

private:
    // The page shown, null without one.
    ElementContainer* GetPage() const;

    wxDECLARE_DYNAMIC_CLASS(EditSingleView);
};
