/*
 * Holds the two component views, and deletes both in the destructor only when it was told it owns
 * them.
 */
#include "editor/views/MetaView.h"

wxIMPLEMENT_ABSTRACT_CLASS(MetaView, BookView);

MetaView::MetaView(BookView* first, BookView* second, bool ownsViews)
    : m_first(first), m_second(second), m_ownsViews(ownsViews)
{
}

MetaView::~MetaView()
{
    if (!m_ownsViews)
        return;
    delete m_first;
    delete m_second;
}
