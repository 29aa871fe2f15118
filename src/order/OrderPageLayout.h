// The frame of every order page: the page's content (its framed sections)
// above a row of the host's buttons at the right, 20 pixels above, between
// and below, 40 pixels at the left and right.
#pragma once

#include <wx/string.h>

#include <initializer_list>
#include <vector>

class CustomButton2;
class MainDialogPlugin;
class wxSizer;

struct OrderPageButton {
    int id;
    wxString label;
};

// The buttons in order, 20 pixels apart; the caller keeps those it enables.
std::vector<CustomButton2*> LayOutOrderPage(MainDialogPlugin& page, wxSizer* content,
                                            std::initializer_list<OrderPageButton> buttons);

// "Abbrechen", "< Zurück" and "Weiter >", as the customer-data, payment and
// later pages have them.
std::vector<CustomButton2*> LayOutStepPage(MainDialogPlugin& page, wxSizer* content);
