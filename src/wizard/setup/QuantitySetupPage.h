// The mechanics the flipchart and card setup pages share: three framed
// columns for the kind, the size and the quantity, where every quantity
// shows the price of that many copies. A kind shows its sizes and clears the
// size and quantity; a size offers its priced quantities. Going forward
// fills the wizard's request, creates the document and stores the quantity
// as its copy count. The pages differ in what a kind and a size stand for.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class ChoiceColumn;
class Cover;
class CustomButton;
class NewProductRequest;
class PageLayout;
class PricedCountList;
class wxSizer;

class QuantitySetupPage : public MainDialogPlugin
{
public:
    // Needs a quantity and a document made from the chosen names.
    bool OnLeave() override;

    void OnButton(wxCommandEvent& event);

    // The count of the first selected quantity button; 0 when none.
    unsigned GetSelectedQuantity() const;
    // The names the request receives; empty when nothing is chosen.
    wxString GetSelectedLayoutName() const;
    wxString GetSelectedCoverName() const;

    ChoiceColumn* GetKindList() const { return m_kinds; }
    ChoiceColumn* GetSizeList() const { return m_sizes; }
    PricedCountList* GetQuantityList() const { return m_quantities; }

protected:
    // Builds the three columns, empty; the page adds its kinds and sizes.
    QuantitySetupPage(NewProductRequest& request, const GuiStyle* style, MainDialog* host);

    // The sizer of the three columns.
    wxSizer* GetColumns() const { return m_columns; }

    // Whether a click on kind shows size.
    virtual bool IsSizeOf(const CustomButton& kind, const CustomButton& size) const = 0;
    // The layout and cover a size stands for (null when none is), and the
    // page count its quantities are priced with.
    virtual const PageLayout* LayoutOf(const CustomButton* size) const = 0;
    virtual const Cover* CoverOf(const CustomButton* size) const = 0;
    virtual unsigned PricedPageCount(const PageLayout& layout) const = 0;
    // After a kind click has shown its sizes and before the lists are laid
    // out again; and after a size click has cleared the quantities.
    virtual void KindChosen() {}
    virtual void SizeChosen(const CustomButton& size) {}

    // What a click on a size does: its priced quantities, itself selected.
    void ChooseSize(CustomButton* size);

private:
    void ChooseKind(CustomButton* kind);

    NewProductRequest& m_request;
    wxSizer* m_columns;
    ChoiceColumn* m_kinds = nullptr;
    ChoiceColumn* m_sizes = nullptr;
    PricedCountList* m_quantities = nullptr;
};
