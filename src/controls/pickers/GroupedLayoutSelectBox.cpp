/*
 * Layout picker over one book. SetBook makes a preview of every content layout and collects the
 * distinct non-empty group names as categories, in the order first met. Refill rebuilds the choice
 * and the list from the current category: at the top level the categories as folder rows, or the
 * ungrouped layouts when there are no categories; inside a category its layouts that the range
 * mask allows. SetFolder, OpenItem and GoUp(0) all move by setting the category and refilling.
 */
#include "controls/pickers/GroupedLayoutSelectBox.h"

#include "catalogue/ContentLayout.h"
#include "controls/pickers/ImageListBox.h"
#include "controls/pickers/RenderedImageProxyWithLayout.h"

#include <wx/choice.h>

wxIMPLEMENT_CLASS(GroupedLayoutSelectBox, ImageSelectBox);

GroupedLayoutSelectBox::GroupedLayoutSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                               const wxPoint& position, const wxSize& size, const wxString& name)
    : ImageSelectBox(3, style, parent, id, position, size, name)
{
    // With no book yet, Refill only empties the choice and the list.
    SetFolder(wxString());
}

GroupedLayoutSelectBox::~GroupedLayoutSelectBox()
{
    // The rows hold their own references on preview proxies; clearing here removes them before
    // m_previews goes with the members, while the list window lasts until the base destructor.
    GetList()->Clear();
}

void GroupedLayoutSelectBox::SetBook(Book* book)
{
    m_book = book;
    m_category.clear();
    m_categories.clear();
    // The rows go before the previews whose proxies they reference.
    GetList()->Clear();
    m_previews.Clear();
    if (book) {
        RenderedImageProxyWithLayout::CreateAll(*book, GetBackgroundColour(), m_previews);
        for (const Preview& preview : m_previews) {
            const wxString& group = static_cast<const ContentLayout*>(preview.object)->GetGroupName();
            // Case-sensitive: "Text" and "text" become two categories; repeats and layouts without
            // a group are left out.
            if (!group.empty() && m_categories.Index(group, true) == wxNOT_FOUND)
                m_categories.Add(group);
        }
    }
    Refill();
}

void GroupedLayoutSelectBox::SetRangeFilter(int mask)
{
    m_mask = mask;
    // The current category is kept; only its rows are filtered anew.
    Refill();
}

void GroupedLayoutSelectBox::GoUp(int level)
{
    if (level == 0)
        SetFolder(wxString());
}

void GroupedLayoutSelectBox::OpenItem(int row)
{
    if (GetList()->IsFileItem(row))
        SetFolder(GetList()->GetItemName(row));
}

void GroupedLayoutSelectBox::SetFolder(const wxString& category)
{
    // An empty name always means the top level; a name that is no known category leaves the picker
    // as it was.
    if (!category.empty() && m_categories.Index(category, true) == wxNOT_FOUND)
        return;
    m_category = category;
    Refill();
}

void GroupedLayoutSelectBox::Refill()
{
    ImageListBox* list = GetList();
    wxChoice* choice = GetChoice();
    list->Clear();
    choice->Clear();
    // Without a book the choice and the list stay empty.
    if (!m_book)
        return;
    choice->Append(wxS("Kategorien"));
    if (!m_category.empty()) {
        // Choice entry 0 is the top level and entry 1 is the open category, which is chosen.
        choice->SetSelection(static_cast<int>(choice->Append(m_category)));
        AddLayoutRows(m_category);
    } else {
        choice->SetSelection(0);
        const int count = static_cast<int>(m_categories.size());
        for (int i = 0; i < count; ++i)
            list->AddFolder(m_categories[i], m_categories[i], count - i);
        if (m_categories.empty())
            AddLayoutRows(wxString());
    }
    // All layout rows have key 0, so they sort by path in natural order.
    list->Sort(0);
    list->Refresh();
}

void GroupedLayoutSelectBox::AddLayoutRows(const wxString& group)
{
    for (const Preview& preview : m_previews) {
        const auto* layout = static_cast<const ContentLayout*>(preview.object);
        // A layout shows only when its group name matches exactly and its range allows the current
        // mask.
        if (layout->GetGroupName() == group && layout->Allows(m_mask))
            GetList()->AddImage(preview.proxy, layout->GetDisplayName(), 0);
    }
}
