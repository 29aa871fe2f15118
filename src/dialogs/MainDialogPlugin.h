// The base of every page that runs in a MainDialog: a panel in the style's
// look on the host's content panel. The host tells the page when it has
// become current and asks it before leaving forwards; the page checks and
// applies its input there.
#pragma once

#include "controls/CustomPanel.h"

class MainDialog;

class MainDialogPlugin : public CustomPanel
{
public:
    MainDialogPlugin(const GuiStyle* style, MainDialog* host);

    // The page has become the current one.
    virtual void OnEnter() {}
    // The host is about to move forwards or finish: true allows it, false
    // keeps the page current (the page tells the user why).
    virtual bool OnLeave() { return true; }

    // Forwards to the host's MainDialog::Proceed.
    void Proceed(int code);
    // Ends the host's modal run with code, asking no page.
    void EndDialog(int code);

    MainDialog* GetHost() const { return m_host; }

private:
    MainDialog* m_host;

    wxDECLARE_CLASS(MainDialogPlugin);
};
