/*
 * Builds the preview frame around a page browser, hands the browser a view that the current work
 * mode makes, and wires the paging keys, the close button and the close event. The constructor
 * disables the parent last. OnClose enables the parent again, queues the last shown unit to it and
 * then calls Destroy. The destructor detaches the view from the browser before the unique_ptr
 * member deletes it. Paging reads the browser's current unit and sets a new one from it.
 */
#include "app/PreviewDialog.h"

#include "app/panels/PageBrowser.h"
#include "book/ApplicationShell.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/ControlDecorator2.h"
#include "controls/CustomButton2.h"
#include "controls/CustomPanel.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "editor/views/BookView.h"
#include "workmodes/WorkMode.h"

#include <wx/accel.h>
#include <wx/sizer.h>

namespace {

// Default frame decorations without the minimise box, and no taskbar entry, so the preview appears
// only as a window over its parent.
constexpr long kFrameStyle = (wxDEFAULT_FRAME_STYLE & ~wxMINIMIZE_BOX) | wxFRAME_NO_TASKBAR;

// Null when there is no shell, no current work mode, or the work mode makes no view; the caller
// owns what comes back.
BookView* MakePreviewView(BookDocument& document)
{
    ApplicationShell* shell = ApplicationShell::Get();
    const WorkMode* workMode = shell ? shell->GetCurrentWorkMode() : nullptr;
    return workMode ? workMode->CreatePreviewView(document) : nullptr;
}

} // namespace

PreviewDialog::PreviewDialog(BookDocument& document, size_t unit, const GuiStyle* style, wxWindow* parent,
                             const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, kFrameStyle, wxS("textBox"))
{
    // Icon 0 from the registry when it has one; otherwise the frame keeps its default icon.
    if (const wxIcon* icon = ResourceRegistry::GetAppIcon(0))
        SetIcon(*icon);
    // style is dereferenced without a check here and in BuildWindows, so it must not be null.
    style->ApplyToFrame(this);
    BuildWindows(style);

    // The view is made after BuildWindows because m_browser has to exist to receive it; a null
    // view is handed on as it is.
    m_view.reset(MakePreviewView(document));
    m_browser->SetView(m_view.get());
    m_browser->SetCurrentUnit(unit);

    wxAcceleratorEntry keys[] = {
        {wxACCEL_NORMAL, WXK_PAGEUP, kPreviousUnit},
        {wxACCEL_NORMAL, WXK_PAGEDOWN, kNextUnit},
        {wxACCEL_NORMAL, WXK_HOME, kFirstUnit},
        {wxACCEL_NORMAL, WXK_END, kLastUnit},
    };
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(keys), keys));
    // The range binding catches all four paging keys because the enum makes their ids consecutive.
    Bind(wxEVT_MENU, &PreviewDialog::OnPaging, this, kPreviousUnit, kLastUnit);
    Bind(wxEVT_BUTTON, &PreviewDialog::OnCloseButton, this, wxID_CANCEL);
    // Both the close button (through Close) and the window decoration end up here, so every way
    // out enables the parent.
    Bind(wxEVT_CLOSE_WINDOW, &PreviewDialog::OnClose, this);
    if (parent)
        parent->Disable();
}

PreviewDialog::~PreviewDialog()
{
    // The canvas lets go of the view before the view goes.
    m_browser->SetView(nullptr);
}

void PreviewDialog::BuildWindows(const GuiStyle* style)
{
    const wxColour background = style->GetRightBackgroundColour();
    // Nesting is decorator, panel, browser: the browser fills the panel through its sizer, and the
    // panel becomes the decorator's control.
    auto* decorator = new ControlDecorator2(24, 12, style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                            wxS("ControlDecorator"));
    decorator->SetForegroundColour(background);
    auto* panel = new CustomPanel(style, decorator, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxS("CustomPanel"));
    panel->SetBackgroundColour(background);
    m_browser = new PageBrowser(false, style, panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxS("PageBrowser"));
    m_browser->SetBackgroundColour(background);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    panelSizer->Add(m_browser, 1, wxEXPAND);
    panel->SetSizer(panelSizer);
    decorator->SetControl(panel);

    // The close button uses wxID_CANCEL, which is the id the constructor binds OnCloseButton to.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(style->CreateButton(this, wxID_CANCEL, wxString::FromUTF8("Schließen")));
    buttons->AddStretchSpacer();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(4);
    row->Add(decorator, 1, wxEXPAND);
    row->AddSpacer(4);
    // 4-pixel margins around the button row and the decorator row; only the decorator row grows in
    // height.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(4);
    column->Add(buttons, 0, wxEXPAND);
    column->AddSpacer(4);
    column->Add(row, 1, wxEXPAND);
    column->AddSpacer(4);
    SetSizer(column);
}

void PreviewDialog::OnPaging(wxCommandEvent& event)
{
    const size_t unit = m_browser->GetCurrentUnit();
    switch (event.GetId()) {
    case kPreviousUnit:
        // unit is unsigned, so at 0 the step back is skipped; 0 - 1 would wrap to the largest
        // size_t.
        if (unit > 0)
            m_browser->SetCurrentUnit(unit - 1);
        break;
    case kNextUnit:
        m_browser->SetCurrentUnit(unit + 1);
        break;
    case kFirstUnit:
        m_browser->SetCurrentUnit(0);
        break;
    case kLastUnit:
        // With no units the count is 0 and nothing is set, so count - 1 never wraps.
        if (const size_t count = m_browser->GetUnitCount())
            m_browser->SetCurrentUnit(count - 1);
        break;
    }
}

void PreviewDialog::OnCloseButton(wxCommandEvent&)
{
    // Close(false) sends a close event rather than destroying directly, so the parent is enabled
    // and told through OnClose.
    Close(false);
}

void PreviewDialog::OnClose(wxCloseEvent&)
{
    // Once deletion is under way nothing more is done, so the parent is not enabled or sent the
    // event a second time.
    if (IsBeingDeleted())
        return;
    if (wxWindow* parent = GetParent()) {
        parent->Enable();
        // wxQueueEvent takes ownership of the heap event and delivers it after this handler
        // returns; the unit is 0 when no view exists.
        wxCommandEvent* closed = new wxCommandEvent(PreviewClosedEvent);
        closed->SetInt(static_cast<int>(m_view ? m_view->GetCurrentUnit() : 0));
        wxQueueEvent(parent->GetEventHandler(), closed);
    }
    Destroy();
}
