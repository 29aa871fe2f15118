/*
 * Lays out the browsing panel and turns its control events into calls on the kinds' virtual
 * methods. The choice, up button and list activation lead to GoUp or OpenItem, which each kind
 * implements. The sort buttons set m_sortByDate and re-sort the list through ApplySortOrder.
 * Folder changes reach the parent windows through a posted ImageFolderChangedEvent.
 */
#include "controls/pickers/ImageSelectBox.h"

#include "controls/CustomButton1.h"
#include "controls/CustomButton2.h"
#include "controls/GuiStyle.h"
#include "controls/pickers/ImageListBox.h"
#include "controls/ProgramEvents.h"

#include <wx/choice.h>
#include <wx/sizer.h>

// The ids in the table are the fixed Ids given to the child controls, so each handler only sees
// events from its own control.
wxBEGIN_EVENT_TABLE(ImageSelectBox, CustomPanel)
    EVT_CHOICE(ImageSelectBox::kChoiceId, ImageSelectBox::OnChoice)
    EVT_BUTTON(ImageSelectBox::kUpId, ImageSelectBox::OnUp)
    EVT_BUTTON(ImageSelectBox::kSortByNameId, ImageSelectBox::OnSortByName)
    EVT_BUTTON(ImageSelectBox::kSortByDateId, ImageSelectBox::OnSortByDate)
    EVT_LISTBOX_DCLICK(ImageSelectBox::kListId, ImageSelectBox::OnItemActivated)
wxEND_EVENT_TABLE()

wxIMPLEMENT_ABSTRACT_CLASS(ImageSelectBox, CustomPanel);

ImageSelectBox::ImageSelectBox(int dragKind, const GuiStyle* style, wxWindow* parent, wxWindowID id,
                               const wxPoint& position, const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name)
{
    m_choice = new wxChoice(this, kChoiceId, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                            wxS("choice"));
    CustomButton1* up = style->CreateBitmapButton(this, kUpId, wxString(), wxS("fm-folder-up"), wxString(), wxString());
    m_byName = new CustomButton2(style, this, kSortByNameId, wxS("nach Name"));
    m_byName->m_alwaysActive = false;
    // Name is the starting sort order, matching m_sortByDate being false.
    m_byName->SetSelected(true);
    m_byDate = new CustomButton2(style, this, kSortByDateId, wxS("nach Datum"));
    m_byDate->m_alwaysActive = false;
    m_list = new ImageListBox(dragKind, style, this, kListId, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                              wxS("ImageListBox"));
    // Only lists of drag kind 2 show the picture's pixel size in the tooltip.
    if (dragKind == 2)
        m_list->SetDisplayFlags(ImageListBox::kTooltipPixelSize);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_choice, 1, wxEXPAND);
    top->Add(up, 0);
    auto* sortRow = new wxBoxSizer(wxHORIZONTAL);
    sortRow->Add(m_byName, 1);
    sortRow->AddSpacer(4);
    sortRow->Add(m_byDate, 1);
    // Trailing space as wide as the up button, so the two sort buttons line up under the choice
    // rather than under the button.
    sortRow->AddSpacer(up->GetMinSize().x);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND);
    column->Add(sortRow, 0, wxEXPAND);
    column->Add(m_list, 1, wxEXPAND);
    SetSizer(column);
}

void ImageSelectBox::NotifyFolderChanged()
{
    // The event is posted, not processed at once, so handlers run after the current change has
    // finished.
    wxCommandEvent event(ImageFolderChangedEvent, GetId());
    event.SetEventObject(this);
    wxPostEvent(this, event);
}

void ImageSelectBox::ApplySortOrder()
{
    // Kind 2 sorts by date and kind 1 by name; the same kinds are used whenever the order is
    // applied again.
    m_list->Sort(m_sortByDate ? 2 : 1);
}

void ImageSelectBox::SetUsedImages(const wxArrayString* paths)
{
    m_list->SetUsedFiles(paths);
}

bool ImageSelectBox::SetBackgroundColour(const wxColour& colour)
{
    // The list covers most of the panel, so it is given the colour as well.
    m_list->SetBackgroundColour(colour);
    return CustomPanel::SetBackgroundColour(colour);
}

void ImageSelectBox::OnChoice(wxCommandEvent& event)
{
    GoUp(event.GetSelection());
}

void ImageSelectBox::OnUp(wxCommandEvent&)
{
    // The choice lists the levels from the top down, with the current level last, so up goes to
    // the one before it. For example, 3 entries give GoUp(1). With fewer than 2 entries there is
    // no level above, and nothing happens.
    const int count = static_cast<int>(m_choice->GetCount());
    if (count >= 2)
        GoUp(count - 2);
}

void ImageSelectBox::SetSortByDate(bool byDate)
{
    m_sortByDate = byDate;
    // Exactly one sort button is shown as selected.
    m_byName->SetSelected(!byDate);
    m_byDate->SetSelected(byDate);
    ApplySortOrder();
}

void ImageSelectBox::OnSortByName(wxCommandEvent&)
{
    SetSortByDate(false);
}

void ImageSelectBox::OnSortByDate(wxCommandEvent&)
{
    SetSortByDate(true);
}

void ImageSelectBox::OnItemActivated(wxCommandEvent&)
{
    OpenItem(m_list->GetSelection());
}
