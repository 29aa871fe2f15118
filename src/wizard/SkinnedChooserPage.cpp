/*
 * Builds a skinned page with an item chooser at the shared choice position. A click on an item
 * goes on with Proceed(1). GetChosenData answers the data of the chooser's current item.
 */
#include "wizard/SkinnedChooserPage.h"

#include "controls/BitmapPanel.h"
#include "controls/GuiStyle.h"
#include "controls/ItemChooser.h"
#include "wizard/SkinnedPage.h"

namespace {
constexpr int kChooserId = 6000;
}

SkinnedChooserPage::SkinnedChooserPage(const GuiStyle* style, MainDialog* host, NewProductRequest& request,
                                       const char* heading, int cornerId)
    : MainDialogPlugin(style, host), m_request(request)
{
    wxWindow* background = SkinnedPage::Build(style, this, heading, cornerId);
    m_chooser = style->CreateItemChooser(background, kChooserId);
    m_chooser->SetPosition(SkinnedPage::kChoicePosition);
    // The chooser is sized to the minimum size it reports after the style has created it.
    m_chooser->SetSize(m_chooser->GetMinSize());
    Bind(wxEVT_BUTTON, &SkinnedChooserPage::OnChooserClicked, this, kChooserId);
}

void* SkinnedChooserPage::GetChosenData() const
{
    return m_chooser->GetItemData(m_chooser->GetSelection());
}

void SkinnedChooserPage::OnChooserClicked(wxCommandEvent& event)
{
    // The event's int is the clicked slot; a negative value, or one at or past the item count, is
    // an empty slot.
    if (event.GetInt() >= 0 && static_cast<size_t>(event.GetInt()) < m_chooser->GetCount())
        Proceed(1);
}
