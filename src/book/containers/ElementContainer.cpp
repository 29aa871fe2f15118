/*
 * Implements the element container. Every change to the elements or the background first checks
 * m_editable, so a locked container refuses it. The ElementList order is the z order. Adding an
 * element sets its owner to this container and calls the OnElementAdded hook, and taking one out
 * clears its owner. ApplyFrames sorts the old elements by kind into queues, then hands them to
 * frames through AddElement, so the subclass hook also runs for every rebuilt box. Render paints
 * the background, then the content, then the overlay.
 */
#include "book/containers/ElementContainer.h"

#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/FrameSet.h"
#include "foundation/Numbers.h"
#include "render/RenderContext.h"

#include <wx/pen.h>

#include <deque>

wxIMPLEMENT_ABSTRACT_CLASS(ElementContainer, PrintableArea);

namespace {

// Boxes of one kind waiting for their frames, bottom first; owned.
using WaitingBoxes = std::deque<std::unique_ptr<Element>>;

// The frame's box: a clone of the first waiting box, or a new empty one.
template <class Box>
Element* BoxForFrame(BookRoot& root, const Frame& frame, WaitingBoxes& waiting)
{
    // Example: three picture frames and two waiting pictures give the first two frames clones of
    // those pictures in bottom-first order, and the third a new empty ImageElement.
    if (waiting.empty())
        return new Box(root, frame);
    // The waiting box is owned here and deleted when old leaves scope; only its clone, bound to
    // the frame, goes on the page.
    const std::unique_ptr<Element> old = std::move(waiting.front());
    waiting.pop_front();
    return old->Clone(&frame);
}

}

ElementContainer::ElementContainer(BookRoot& root) : PrintableArea(root)
{
    // The background element reports this container as its owner, as every added element does.
    GetBackgroundElement().SetOwner(this);
}

ElementContainer::~ElementContainer() = default;

void ElementContainer::AddElement(Element* element)
{
    // In both cases the element is neither stored nor owned here.
    if (!element || !m_editable)
        return;
    element->SetOwner(this);
    m_elements.Append(element);
    OnElementAdded(*element);
}

bool ElementContainer::RemoveElement(Element* element)
{
    const int index = m_elements.IndexOf(element);
    if (!m_editable || index < 0)
        return false;
    // Take removes the element from the list without deleting it; clearing the owner stops it
    // pointing at this container.
    m_elements.Take(index)->SetOwner(nullptr);
    return true;
}

ElementList ElementContainer::RemoveAllElements()
{
    if (!m_editable)
        return ElementList();
    for (size_t i = 0; i < m_elements.GetCount(); ++i)
        m_elements.At(i)->SetOwner(nullptr);
    return std::move(m_elements);
}

int ElementContainer::MoveElement(Element* element, int index)
{
    const int from = m_elements.IndexOf(element);
    if (!m_editable || from < 0)
        return -1;
    // The element is taken out first, so count is one less than before. Example: with four
    // elements, moving the bottom one to index 10 leaves count 3, so 10 is out of range and it
    // lands at 3, on top.
    m_elements.Take(from);
    const int count = static_cast<int>(m_elements.GetCount());
    if (index < 0 || index > count)
        index = count;
    m_elements.Insert(index, element);
    element->SetOwner(this);
    return index;
}

bool ElementContainer::ApplyFrames(const FrameSet& frames)
{
    if (!m_editable)
        return false;
    WaitingBoxes pictures;
    WaitingBoxes texts;
    // The list is moved out first, so AddElement below appends to an empty list. Walking from
    // index 0, the bottom, keeps each queue in bottom-first order.
    ElementList old = std::move(m_elements);
    while (!old.IsEmpty()) {
        std::unique_ptr<Element> element(old.Take(0));
        element->SetOwner(nullptr);
        if (dynamic_cast<ImageElement*>(element.get()))
            pictures.push_back(std::move(element));
        else if (dynamic_cast<TextElement*>(element.get()))
            texts.push_back(std::move(element));
        // Clip-art has no frame to go to: it leaves the page and is deleted here.
    }
    // Frames are taken in the set's order, and each new box passes through AddElement, so
    // OnElementAdded lets a subclass such as the spine restyle it.
    for (const std::unique_ptr<Frame>& frame : frames.GetFrames()) {
        if (frame->type == FrameType::Image)
            AddElement(BoxForFrame<ImageElement>(GetRoot(), *frame, pictures));
        else
            AddElement(BoxForFrame<TextElement>(GetRoot(), *frame, texts));
    }
    return true;
}

bool ElementContainer::SetBackgroundImage(RotatedImageProxy* picture)
{
    // The base setter runs only after both checks pass.
    return picture && m_editable && PrintableArea::SetBackgroundImage(picture);
}

bool ElementContainer::SetBackgroundColour(const wxColour& colour)
{
    return m_editable && colour.IsOk() && PrintableArea::SetBackgroundColour(colour);
}

void ElementContainer::Accept(BookNodeVisitor& visitor)
{
    for (size_t i = 0; i < m_elements.GetCount(); ++i)
        m_elements.At(i)->Accept(visitor);
    PrintableArea::Accept(visitor);
}

bool ElementContainer::IsValid() const
{
    // Example: an editable container with no elements is valid only when the base reports its
    // background valid.
    return !m_editable || PrintableArea::IsValid() || !m_elements.IsEmpty();
}

VisibleBookNode* ElementContainer::HitTest(const wxPoint& point)
{
    // The walk goes from the top of the z order down, so where boxes overlap the one drawn last
    // wins. Writing i-- > 0 stops after index 0 without the unsigned index wrapping.
    for (size_t i = m_elements.GetCount(); i-- > 0;) {
        if (VisibleBookNode* hit = m_elements.At(i)->HitTest(point))
            return hit;
    }
    return PrintableArea::HitTest(point);
}

void ElementContainer::SetBounds(const wxRect& target)
{
    // The container's own logical size is fitted first; each element is then given the same
    // target.
    FitLogicalSize(target, GetSize());
    for (size_t i = 0; i < m_elements.GetCount(); ++i)
        m_elements.At(i)->SetBounds(target);
}

void ElementContainer::Render(RenderContext& context, int mode)
{
    const wxRect outer = GetOuterRect();
    if (IsBackgroundVisible())
        RenderBackground(context, GetBounds(), mode);
    if (IsContentVisible()) {
        RenderContent(context, outer, mode);
        RenderOverlay(context, outer, mode);
    }
}

bool ElementContainer::RenderContent(RenderContext& context, const wxRect& rect, int mode)
{
    RenderElements(context, rect, mode);
    return true;
}

void ElementContainer::RenderElements(RenderContext& context, const wxRect& rect, int mode)
{
    for (size_t i = 0; i < m_elements.GetCount(); ++i) {
        Element& element = *m_elements.At(i);
        // Clip and matrix are set and restored for each element, so one element's rotation or clip
        // never carries into the next. The angle is kept in degrees and converted for the context.
        context.SetClippingRect(rect);
        context.PushMatrix();
        context.RotateAround(element.GetTransformation().GetCentre(), DegreesToRadians(element.GetAngle()));
        element.Render(context, mode);
        context.PopMatrix();
        context.ResetClipping();
    }
}

bool ElementContainer::RenderOverlay(RenderContext& context, const wxRect& rect, int mode)
{
    if (DrawsNodeMarks(mode)) {
        context.SetPen(wxColour(0, 0, 0), 1, wxJOIN_BEVEL, wxCAP_BUTT);
        context.SetFillColour(wxColour());
        context.DrawRectangle(GetBounds());
    }
    return true;
}

bool ElementContainer::RenderBackground(RenderContext& context, const wxRect& rect, int mode)
{
    FillBackgroundColour(context, rect);
    DrawBackgroundPicture(context, rect, GetScaledBackground());
    return true;
}

bool ElementContainer::RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode)
{
    // Modes that clip to the outer rectangle limit drawing to rect, the others to the bounds.
    // Unlike RenderBackground, this draws the background element's own image holder rather than
    // the scaled background.
    context.SetClippingRect(ClipsToOuterRect(mode) ? rect : GetBounds());
    FillBackgroundColour(context, rect);
    DrawBackgroundPicture(context, rect, GetBackgroundElement().GetImageHolder());
    context.ResetClipping();
    return true;
}
