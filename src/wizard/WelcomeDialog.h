// The start page of every style but "Tessaline": the welcome picture, the
// tenant's links and the program version, the shipping and price notes, the
// product buttons of the kinds the catalogue offers, and the recently opened
// files with buttons to open or delete the marked one, open another file,
// go to the shopping cart or quit.
#pragma once

#include "wizard/EntryDialog.h"

class ImageListBox;
class wxSizer;

class WelcomeDialog : public EntryDialog
{
public:
    // The page's own window ids.
    enum Ids : int {
        ID_BOOK = 6000,
        ID_CALENDAR = 6001,
        ID_CARD = 6002,
        ID_FLIPCHART = 6005,
        ID_CANVAS = 6006,
        ID_OPEN_MARKED = 6007,
        ID_OPEN_OTHER = 6008,
        ID_DELETE_MARKED = 6009,
        ID_SHOPPING_CART = 6010,
        ID_RECENT_FILES = 6011,
        ID_HOMEPAGE = 6012,
        ID_COOPERATION = 6013,
        ID_TUTORIAL = 6014,
        ID_IMPRINT = 6015,
    };

    WelcomeDialog(const GuiStyle* style, MainDialog* host);

    void SelectRecentFile(const wxString& path) override;
    wxString GetSelectedFile() const override { return m_selectedFile; }

    // The files of the document manager's history that exist, in its order,
    // the history index as sort key; the first is selected.
    void FillRecentFiles();
    ImageListBox* GetRecentFiles() const { return m_recentFiles; }

private:
    wxSizer* BuildLinkRow();
    wxSizer* BuildFileColumn();
    wxSizer* BuildInfoColumn();
    wxWindow* BuildProductArea();

    void OnProduct(wxCommandEvent& event);
    void OnOpenMarked(wxCommandEvent& event);
    void OnDeleteFile(wxCommandEvent& event);
    void OnLink(wxCommandEvent& event);
    void OnImprint(wxCommandEvent& event);
    void OnEndCode(wxCommandEvent& event);

    ImageListBox* m_recentFiles = nullptr;
    wxString m_selectedFile;
};
