// The folder-browsing panel behind the picture tabs: a choice showing where
// the user is, an up button, two sort buttons ("nach Name", "nach Datum") and
// an ImageListBox of the current level. What a level is (a folder, a
// category, a template package) is left to the kinds.
#pragma once

#include "controls/CustomPanel.h"

class ImageListBox;
class wxArrayString;
class wxChoice;
class wxCommandEvent;
class CustomButton2;

class ImageSelectBox : public CustomPanel
{
public:
    enum Ids : int {
        kChoiceId = 6299,
        kUpId = 6300,
        kSortByNameId = 6301,
        kSortByDateId = 6302,
        kListId = 6303,
    };

    ImageSelectBox(int dragKind, const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   const wxString& name = wxPanelNameStr);

    // Goes to the level of that index in the choice.
    virtual void GoUp(int level) = 0;
    // Opens a row of the list (a folder or category row becomes current).
    virtual void OpenItem(int row) = 0;
    // Shows that folder.
    virtual void SetFolder(const wxString& path) = 0;
    virtual wxString GetFolder() const = 0;

    // Posts an ImageFolderChangedEvent from the panel up the window chain.
    void NotifyFolderChanged();
    // Sorts by date (kind 2) or by name (kind 1), as the sort buttons chose.
    void ApplySortOrder();
    // The paths whose rows get a tick; not owned.
    void SetUsedImages(const wxArrayString* paths);

    bool SetBackgroundColour(const wxColour& colour) override;

    ImageListBox* GetList() const { return m_list; }
    wxChoice* GetChoice() const { return m_choice; }
    bool IsSortedByDate() const { return m_sortByDate; }

private:
    void OnChoice(wxCommandEvent& event);
    void OnUp(wxCommandEvent& event);
    void OnSortByName(wxCommandEvent& event);
    void OnSortByDate(wxCommandEvent& event);
    void OnItemActivated(wxCommandEvent& event);
    void SetSortByDate(bool byDate);

    wxChoice* m_choice;
    ImageListBox* m_list;
    CustomButton2* m_byName;
    CustomButton2* m_byDate;
    bool m_sortByDate = false;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_ABSTRACT_CLASS(ImageSelectBox);
};
