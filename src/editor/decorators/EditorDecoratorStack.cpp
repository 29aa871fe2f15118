#include "editor/decorators/EditorDecoratorStack.h"

#include "editor/BookEditor.h"
#include "editor/legends/LegendDecorator.h"

EditorDecoratorStack::EditorDecoratorStack(BookEditor* editor) : m_editor(editor) {}

EditorDecoratorStack::~EditorDecoratorStack()
{
    m_editor.reset();
}

void EditorDecoratorStack::SetLegend(LegendDecorator* legend)
{
    m_legend = legend;
    Push(legend);
}

void EditorDecoratorStack::PushMarked(RenderableDecorator* decorator)
{
    m_mark = GetInnermost();
    Push(decorator);
}

void EditorDecoratorStack::InsertAtMark(RenderableDecorator* decorator)
{
    // At the inner end the stack must learn of its new innermost decorator,
    // or the next SetTarget would cut the new one off.
    if (!m_mark || m_mark == GetInnermost()) {
        Push(decorator);
        m_mark = decorator;
        return;
    }
    decorator->SetDecorated(m_mark->GetDecorated());
    m_mark->SetDecorated(decorator);
    m_mark = decorator;
}

bool EditorDecoratorStack::IsRotated() const
{
    return m_legend && m_legend->IsRotated();
}

wxPoint EditorDecoratorStack::MapPoint(const wxPoint& point) const
{
    return m_legend ? m_legend->MapPoint(point) : point;
}
