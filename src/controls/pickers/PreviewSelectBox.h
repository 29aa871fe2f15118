// A picker of rendered previews without folders: one ImageListBox of the
// previews its kind makes for the open book, filtered by the range of the
// current view. The background and layout pickers build on it.
#pragma once

#include "controls/CustomPanel.h"
#include "controls/pickers/PreviewList.h"

class Book;
class ImageListBox;

class PreviewSelectBox : public CustomPanel
{
public:
    // Empties the list, then gives the previews back.
    ~PreviewSelectBox() override;

    // Makes the previews of book (none for null) and fills the rows with the
    // range mask held.
    void SetBook(Book* book);
    // Rows for the previews whose range allows every position of mask.
    void SetRangeFilter(int mask);
    int GetRangeFilter() const { return m_mask; }

    bool SetBackgroundColour(const wxColour& colour) override;
    ImageListBox* GetList() const { return m_list; }

protected:
    PreviewSelectBox(int dragKind, const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                     const wxSize& size, const wxString& name);

    // Appends one preview per object of the kind, drawn on colour.
    virtual void CreatePreviews(Book& book, const wxColour& colour, PreviewList& previews) = 0;

private:
    ImageListBox* m_list;
    PreviewList m_previews;
    int m_mask = 0;

    wxDECLARE_ABSTRACT_CLASS(PreviewSelectBox);
};
