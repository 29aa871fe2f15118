// The first page of the photo-book wizard in the default and "KVR" styles:
// three framed columns for the binding (one button per distinct cover name
// of the photo-book layouts), the size (the layouts with that binding) and
// the way of making the book: filled automatically from the user's pictures,
// or designed by the user with a page count chosen among the priced ones.
// Going forward fills the wizard's request and creates the document.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class ChoiceColumn;
class CustomButton;
class LargeCustomButton;
class NewProductRequest;
class PricedCountList;
class wxBoxSizer;

class NewBookDialog : public MainDialogPlugin
{
public:
    // The page's own window ids.
    enum Ids : int {
        ID_AUTOMATIC_FILL = 6000,
        ID_OWN_DESIGN = 6001,
    };
    // How the book is made.
    enum CreationMode : int {
        kNothingChosen = 0,
        kSizeChosen = 1,
        kAutomaticFill = 2,
        kOwnDesign = 3,
    };

    // request belongs to the wizard and outlives the page; infoText stands
    // above the columns.
    NewBookDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host, const wxString& infoText);

    // Needs a chosen size and way of making, and for own design a page count.
    bool OnLeave() override;

    void OnButton(wxCommandEvent& event);

    // Shows the items of the third column that the creation mode calls for.
    void UpdateCreationModeControls();
    // The count of the first selected page-count button; 0 when none.
    unsigned GetSelectedPageCount() const;
    // The names of the chosen size's layout and binding's cover; empty when
    // none is chosen.
    wxString GetSelectedLayoutName() const;
    wxString GetSelectedCoverName() const;

    int GetCreationMode() const { return m_creationMode; }
    ChoiceColumn* GetBindingList() const { return m_bindings; }
    ChoiceColumn* GetSizeList() const { return m_sizes; }
    PricedCountList* GetPageCountList() const { return m_pageCounts; }

private:
    // The page-count list above the two ways of making the book.
    void BuildCreationColumn(CustomPanel* panel);
    void ChooseBinding(CustomButton* binding);
    void ChooseSize(CustomButton* size);

    NewProductRequest& m_request;
    ChoiceColumn* m_bindings = nullptr;
    ChoiceColumn* m_sizes = nullptr;
    PricedCountList* m_pageCounts = nullptr;
    LargeCustomButton* m_automaticFill = nullptr;
    wxBoxSizer* m_creationSizer = nullptr;
    int m_creationMode = kNothingChosen;
};
