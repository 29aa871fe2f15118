// The policy of one product kind (photo book, calendar, postcard, greeting
// card, folding card, flipchart, canvas): the texts that describe a product
// of the kind, the views that show and edit its document, the page navigator
// that fits it, its new-product wizard and what must be checked before it is
// ordered. One stateless instance per kind is registered under "workmode"
// and its product keyword (WorkModes.h) and serves every document of its
// kind for the whole run. GUI thread only.
//
// Views, navigators and wizard documents are new objects for the caller.
// The views are composed as recipes (ViewRecipe) by the kind's rules and
// made from them; the recipes are public so that the composition can be
// looked at without making windows.
#pragma once

#include "workmodes/ViewRecipe.h"

#include <wx/object.h>
#include <wx/string.h>

class Book;
class BookDocument;
class BookView;
class PageNavigator;
class wxWindow;

class WorkMode : public wxObject
{
public:
    // The user may change the page count of a document.
    virtual bool CanChangePageCount() const = 0;
    // The quantity is chosen among the price list's copy counts and stored
    // in the document.
    virtual bool HasCopyCountChoice() const = 0;

    // The kind's menu vocabulary.
    virtual wxString GetSaveLabel() const = 0;
    // "Speichern unter..." for every kind.
    virtual wxString GetSaveAsLabel() const;
    virtual wxString GetOrderLabel() const = 0;
    // "Andere Datei öffnen..." for every kind.
    virtual wxString GetOpenOtherLabel() const;
    virtual wxString GetNewLabel() const = 0;
    // The count with the kind's noun: singular for 1, plural otherwise.
    virtual wxString GetCountText(unsigned count) const = 0;
    // Lines on binding, format and pages, each ending in a line break.
    virtual wxString GetInfoText(const Book& book) const = 0;
    // One line naming the product.
    virtual wxString GetDescription(const Book& book) const = 0;

    // How the read-only, editing and overview views of the document are
    // composed; the overview's is null for the kinds without one.
    virtual ViewRecipe::Ptr PlanPreviewView(BookDocument& document) const = 0;
    virtual ViewRecipe::Ptr PlanEditView(BookDocument& document) const = 0;
    virtual ViewRecipe::Ptr PlanOverviewView(BookDocument& document) const = 0;

    // The views made from those recipes, given the document and created;
    // the overview is null for the kinds without one.
    BookView* CreatePreviewView(BookDocument& document) const;
    BookView* CreateEditView(BookDocument& document) const;
    BookView* CreateOverviewView(BookDocument& document) const;

    // The button set of the limited navigator for the document (0 to 4).
    virtual int GetNavigatorLayout(const Book& book) const = 0;
    // The navigator of an editing and of a preview page browser, children of
    // parent (the kinds of the photo book and the calendar page through any
    // number of units, the others jump to named units).
    PageNavigator* CreateEditNavigator(wxWindow* parent) const;
    PageNavigator* CreatePreviewNavigator(wxWindow* parent) const;

    // The kind's new-product wizard (NewProductWizard) over parent: the new
    // document with one reference for the caller, or null when the user
    // cancelled.
    virtual Book* RunNewProductWizard(wxWindow* parent) = 0;

    // True to go on with ordering the book, false to stay on the order page
    // (the parent of the question about empty pages, asked only when the
    // book has some).
    virtual bool CheckBeforeOrder(Book& book, wxWindow* page) const = 0;

    // Cover type "vertical" or "duplex": the pages of a spread are stacked,
    // and the views use the vertical legend and stack their halves.
    static bool HasVerticalCover(const Book& book);

protected:
    // The photo book and the calendar page through any number of units.
    virtual bool HasUnlimitedNavigator() const { return false; }

    static wxString LayoutName(const Book& book);
    static wxString CoverName(const Book& book);
    static wxString Keyword(const Book& book);
    static unsigned PageCount(const Book& book);
    // "Format: <layout>\n", the info text of the kinds without pages to count.
    static wxString FormatLine(const Book& book);

    // one for 1, else the plural format filled with the count.
    static wxString CountText(unsigned count, const wxString& one, const wxString& many);

    // Asks question (Yes and No) when the book has empty pages. A "%s" in
    // the question is the list of their numbers, the cover named coverName.
    // True when nothing is empty or the answer is goOnAnswer (wxYES or
    // wxNO).
    static bool AskAboutEmptyPages(Book& book, wxWindow* page, const wxString& question, const wxString& coverName,
                                   int goOnAnswer);
    // The question of the kinds without page numbers: whether to order all
    // the same, without a list; Yes goes on.
    static bool AskToOrderAllTheSame(Book& book, wxWindow* page);

    // Recipes that several kinds share.
    // A read-only page of the cover (physical source, all pages) at page,
    // with the horizontal cover legend.
    static ViewRecipe::Ptr SingleCoverPreview(Book& book, size_t page);
    // The previews of the cards: the first two cover pages side by side for
    // a vertical cover, else one above the other.
    static ViewRecipe::Ptr CoverPagesPreview(Book& book);
    // The editing view of a single cover page at a time (only the front with
    // singlePage), with the horizontal cover legend and the selection.
    static ViewRecipe::Ptr SingleCoverEdit(BookDocument& document, bool singlePage);
    // A cover edited page by page and the inner pages likewise.
    static ViewRecipe::Ptr CoverAndPagesEdit(BookDocument& document, bool coverSinglePage);

    // The document's book; documents given to a work mode hold one.
    static Book& BookOf(BookDocument& document);

    wxDECLARE_ABSTRACT_CLASS(WorkMode);
};
