/*
 * A page panel placed on its host's content panel in the style's look, which hands its Proceed and
 * EndDialog calls straight to the host dialog.
 */
#include "dialogs/MainDialogPlugin.h"

#include "controls/GuiStyle.h"
#include "dialogs/MainDialog.h"

wxIMPLEMENT_CLASS(MainDialogPlugin, CustomPanel);

MainDialogPlugin::MainDialogPlugin(const GuiStyle* style, MainDialog* host)
    : CustomPanel(style, host->GetContentPanel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel"),
      m_host(host)
{
    style->ApplyToPanel(this);
}

void MainDialogPlugin::Proceed(int code)
{
    m_host->Proceed(code);
}

void MainDialogPlugin::EndDialog(int code)
{
    m_host->EndModal(code);
}
