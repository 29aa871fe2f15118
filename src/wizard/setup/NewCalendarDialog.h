// The first page of the calendar wizard in the default and "KVR" styles: the
// calendar formats as pictures with their starting prices, ordered by width,
// and the year and start month. Going forward fills the wizard's request
// with the chosen format and a calendar's fixed variant, binding and twelve
// pages, creates the document and stores the year and month in it.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class NewProductRequest;
class PageLayout;
class PriceModel;
class wxComboBox;
class wxSizer;

class NewCalendarDialog : public MainDialogPlugin
{
public:
    // The page's own window ids; the i-th format's button is ID_FIRST_FORMAT + i.
    enum Ids : int {
        ID_YEAR = 6000,
        ID_START_MONTH = 6001,
        ID_FIRST_FORMAT = 6002,
    };

    // request belongs to the wizard and outlives the page; infoText stands
    // above the formats. Asks the application for the current prices once.
    NewCalendarDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                      const wxString& infoText);

    // Needs a format and a year.
    bool OnLeave() override;

    void OnButton(wxCommandEvent& event);

    // The name of the chosen format's layout; empty when none is chosen.
    wxString GetSelectedLayoutName();
    // The fixed texts of every calendar: "Standard" and "Spiralbindung".
    wxString GetVariantName() const;
    wxString GetCoverName() const;

private:
    wxSizer* BuildFormats(wxWindow* parent);
    wxSizer* BuildFormat(wxWindow* parent, int id, const PageLayout& layout, const PriceModel* prices);
    wxSizer* BuildDateRow(wxWindow* parent);

    NewProductRequest& m_request;
    wxString m_selectedLayout;
    wxComboBox* m_year = nullptr;
    wxComboBox* m_startMonth = nullptr;
};
