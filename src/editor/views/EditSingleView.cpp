/*
 * Implements the single-page editing surface. Each operation resolves the current unit to its page
 * through GetPage and acts on that page alone, with the page's own origin as the offset, so
 * collected boxes, guides and move areas need no shift. Without a page, or without an editor for
 * paste and background removal, the operations answer null or an empty size, or do nothing.
 */
#include "editor/views/EditSingleView.h"

#include "book/containers/ElementContainer.h"
#include "book/elements/Element.h"
#include "editor/BookEditor.h"
#include "editor/decorators/GuidelineDecorator.h"

wxIMPLEMENT_DYNAMIC_CLASS(EditSingleView, EditorView);

ElementContainer* EditSingleView::GetPage() const
{
    // The dynamic_cast yields null when the current unit is not an element container, and every
    // caller treats that as having no page.
    return dynamic_cast<ElementContainer*>(GetUnit());
}

ElementContainer* EditSingleView::GetContainerAt(const wxPoint&)
{
    return GetPage();
}

wxPoint EditSingleView::CollectElements(ElementContainer* container, std::vector<Element*>& elements)
{
    if (container)
        for (size_t i = 0; i < container->GetElementCount(); ++i)
            elements.push_back(container->GetElement(i));
    // Boxes of a single page need no shift, so the offset is always the origin.
    return wxPoint(0, 0);
}

void EditSingleView::SelectAll()
{
    if (!GetEditor() || !GetPage())
        return;
    std::vector<Element*>& selection = GetEditor()->GetSelection();
    // Cleared first so the selection ends up holding exactly the page's boxes rather than a mix
    // with earlier picks.
    selection.clear();
    CollectElements(GetPage(), selection);
    Refresh();
}

void EditSingleView::AddUnitGuides(GuidelineDecorator& guides, int tolerance, const wxSize& selection)
{
    if (ElementContainer* page = GetPage())
        AddPageGuides(guides, tolerance, selection, page->GetSize(), wxPoint(0, 0), wxPoint(0, 0));
}

wxRect EditSingleView::GetMoveArea(Element* element)
{
    return wxRect(wxPoint(0, 0), GetAreaSize(element));
}

wxSize EditSingleView::GetAreaSize(Element* element)
{
    // The area is the size of the box's owner rather than the shown page, and an empty size for a
    // null box or a box without an owner.
    ElementContainer* page = element ? element->GetOwner() : nullptr;
    return page ? page->GetSize() : wxSize();
}

void EditSingleView::Paste()
{
    if (ElementContainer* page = GetEditor() ? GetPage() : nullptr)
        GetEditor()->Paste(page, wxPoint(-1, -1), page->GetVisibleSize());
}

void EditSingleView::RemoveBackgroundImage()
{
    if (ElementContainer* page = GetEditor() ? GetPage() : nullptr)
        GetEditor()->RemoveBackgroundImage(page);
}

void EditSingleView::ChangeBackgroundColour()
{
    if (ElementContainer* page = GetPage())
        ChooseBackgroundColour(page);
}
