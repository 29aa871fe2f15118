// A view made of two views of the same document: the first shows the cover
// spread, the second the inner spreads or pages. The kinds decide whether
// one of them or both are shown. Previews own their two views; the page
// designer leaves them to the document, which deletes each registered view.
#pragma once

#include "editor/views/BookView.h"

class MetaView : public BookView
{
public:
    // Either view may be null only where the kind says so; with ownsViews
    // both go with the composite.
    MetaView(BookView* first, BookView* second, bool ownsViews);
    ~MetaView() override;

    BookView* GetFirstView() const { return m_first; }
    BookView* GetSecondView() const { return m_second; }
    bool OwnsViews() const { return m_ownsViews; }

private:
    BookView* m_first;
    BookView* m_second;
    bool m_ownsViews;

    wxDECLARE_ABSTRACT_CLASS(MetaView);
};
