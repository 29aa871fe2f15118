/*
 * Builds the page panel and routes its input. The constructor asks the current work mode for a
 * navigator, then places either the two tool groups around it or only the centred navigator below
 * the canvas. Clicks on any child button reach OnTool, which either asks the document to change
 * its page count or sends the tool's operation to the view as an EditorCommandEvent. Every
 * Navigation call goes to the navigator and falls back to 0 or does nothing when there is none.
 */
#include "app/panels/PageBrowser.h"

#include "app/panels/PageEditor.h"
#include "app/panels/PageNavigator.h"
#include "book/ApplicationShell.h"
#include "book/document/BookDocument.h"
#include "controls/CustomButton1.h"
#include "controls/FlowSizer.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "editor/views/BookView.h"
#include "editor/views/EditorView.h"
#include "workmodes/WorkMode.h"

#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

// One tool button: its group letter, window id, label, skin name and the operation it sends.
struct Tool {
    char group;
    int id;
    const char* label;
    const char* skin;
    // The EditorOperation sent; -1 for the page-count tool.
    int code;
};

// In the order of their groups, left to right. The button shows the
// "button-act-" skin and, while active, the plain "button-" one.
const Tool kTools[] = {
    {'A', 6600, "Textbox einfügen", "newtext", kNewTextBox},
    {'A', 6599, "Bildbox einfügen", "newimage", kNewImageBox},
    {'A', 6601, "Box-Eigenschaften\n(vorab Box markieren)", "properties", kProperties},
    {'A', 6602, "Box duplizieren\n(vorab Box markieren)", "copy", kDuplicate},
    {'A', 6603, "Rückgängig", "undo", kUndo},
    {'A', 6604, "Wiederholen", "redo", kRedo},
    {'A', 6605, "Box löschen\n(vorab Box markieren)", "delete", kDelete},
    {'B', PageBrowser::kPageCountToolId, "Seitenanzahl ändern", "pages", -1},
    {'B', 6609, "Hintergrundbild entfernen", "erase", kRemoveBackgroundImage},
    {'B', 6610, "Hintergrundfarbe einstellen", "props", kBackgroundColour},
    {'B', 6612, "Hilfsgitter ein-/ausschalten", "grid", kToggleGrid},
    {'B', 6611, "Ausrichten beim Verschieben ein-/ausschalten", "align", kToggleSnapping},
    {'B', 6606, "Box in den Vordergrund\n(vorab Box markieren)", "front", kToFront},
    {'B', 6607, "Box in den Hintergrund\n(vorab Box markieren)", "back", kToBack},
};

// A linear search over kTools. It returns null for ids outside the table, such as the navigators'
// 6399 to 6403, which lie below the tools' 6599 to 6612.
const Tool* ToolOfId(int id)
{
    for (const Tool& tool : kTools)
        if (tool.id == id)
            return &tool;
    return nullptr;
}

// Null when the shell or its work mode is missing. Callers then build no navigator or hide the
// page-count tool.
WorkMode* CurrentWorkMode()
{
    ApplicationShell* shell = ApplicationShell::Get();
    return shell ? shell->GetCurrentWorkMode() : nullptr;
}

} // namespace

PageBrowser::PageBrowser(bool withTools, const GuiStyle* style, wxWindow* parent, wxWindowID id,
                         const wxPoint& position, const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The navigator is made before the tool groups so that AddToolGroups can place it between
    // them. Without a work mode it stays null and the row holds only the groups or the spacers.
    if (WorkMode* workMode = CurrentWorkMode())
        m_navigator = withTools ? workMode->CreateEditNavigator(this) : workMode->CreatePreviewNavigator(this);
    if (withTools) {
        AddToolGroups(*row);
    } else {
        row->AddStretchSpacer(1);
        if (m_navigator)
            row->Add(m_navigator, 0, wxEXPAND);
        row->AddStretchSpacer(1);
    }
    // The canvas is created after the row is filled but is added to the column first, so it sits
    // above the row.
    m_canvas = new PageEditor(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "PageEditor");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_canvas, 1, wxEXPAND);
    column->AddSpacer(4);
    column->Add(row, 0, wxEXPAND);
    SetSizer(column);
    // Button events from the tool buttons and the navigator propagate up to this panel, so one
    // handler serves them all.
    Bind(wxEVT_BUTTON, &PageBrowser::OnTool, this);
    // No view is set yet, so this only repaints the canvas and lays the panel out.
    UpdateView();
}

PageBrowser::~PageBrowser()
{
    delete m_canvas;
    delete m_navigator;
}

void PageBrowser::AddToolGroups(wxBoxSizer& row)
{
    // Expanded to the row's height, which centres the groups' buttons (the
    // groups align their blocks vertically centred).
    const int flags = wxEXPAND;
    // Group A gathers next to the navigator from the left, group B starts
    // next to it on the right.
    row.Add(MakeToolGroup('A', wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL), 1, flags);
    row.AddSpacer(12);
    // With no navigator, the two groups sit next to each other, 24 pixels apart.
    if (m_navigator)
        row.Add(m_navigator, 0, flags);
    row.AddSpacer(12);
    row.Add(MakeToolGroup('B', wxALIGN_CENTER_VERTICAL), 1, flags);
}

wxSizer* PageBrowser::MakeToolGroup(char group, int alignment)
{
    // The buttons go in the order of kTools, not of their ids. Group B therefore shows the
    // page-count tool (6608) first and the grid tool (6612) before the snapping tool (6611).
    auto* sizer = new FlowSizer(4, 4, alignment);
    for (const Tool& tool : kTools) {
        if (tool.group != group)
            continue;
        const wxString skin = wxString::FromUTF8(tool.skin);
        wxWindow* button = GetStyle()->CreateBitmapButton(this, tool.id, wxString::FromUTF8(tool.label),
                                                          "button-act-" + skin, "button-" + skin, wxEmptyString);
        sizer->Add(button, 0, wxALIGN_CENTER_VERTICAL);
    }
    return sizer;
}

void PageBrowser::UpdateView()
{
    wxBusyCursor busy;
    m_canvas->Refresh(true);
    m_canvas->Update();
    // Null in the preview kind, which has no tool buttons, so nothing is shown or hidden there.
    wxWindow* pageCountTool = FindWindow(kPageCountToolId);
    if (GetView() && pageCountTool) {
        const WorkMode* workMode = CurrentWorkMode();
        // Without a view, the tool keeps whatever visibility it last had.
        pageCountTool->Show(workMode && workMode->CanChangePageCount());
    }
    // The page-count tool may have just been shown or hidden, so the row is laid out again.
    Layout();
}

void PageBrowser::SetView(BookView* view)
{
    // The canvas gets the view first, so it is already the view's host when the navigator
    // refreshes its controls.
    m_canvas->SetView(view);
    if (m_navigator)
        m_navigator->SetView(view);
    UpdateView();
}

BookView* PageBrowser::GetView() const
{
    return m_canvas->GetView();
}

size_t PageBrowser::GetUnitCount() const
{
    return m_navigator ? m_navigator->GetUnitCount() : 0;
}

size_t PageBrowser::GetCurrentUnit() const
{
    return m_navigator ? m_navigator->GetCurrentUnit() : 0;
}

void PageBrowser::SetCurrentUnit(size_t unit)
{
    if (m_navigator)
        m_navigator->SetCurrentUnit(unit);
}

size_t PageBrowser::GetPageCount() const
{
    return m_navigator ? m_navigator->GetPageCount() : 0;
}

size_t PageBrowser::GetCurrentPage() const
{
    return m_navigator ? m_navigator->GetCurrentPage() : 0;
}

void PageBrowser::SetCurrentPage(size_t page)
{
    if (m_navigator)
        m_navigator->SetCurrentPage(page);
}

int PageBrowser::GetRangeMask() const
{
    return m_navigator ? m_navigator->GetRangeMask() : 0;
}

bool PageBrowser::SetBackgroundColour(const wxColour& colour)
{
    const bool changed = CustomPanel::SetBackgroundColour(colour);
    // m_canvas is null until the constructor creates the canvas, so an earlier call colours only
    // the panel.
    if (m_canvas)
        m_canvas->SetBackgroundColour(colour);
    return changed;
}

bool PageBrowser::Layout()
{
    CustomPanel::Layout();
    return CustomPanel::Layout();
}

void PageBrowser::OnTool(wxCommandEvent& event)
{
    const Tool* tool = ToolOfId(event.GetId());
    // The navigator's buttons pass through on their way up.
    if (!tool) {
        event.Skip();
        return;
    }
    BookView* view = GetView();
    if (!view)
        return;
    // The page-count tool is the only entry with code -1. It calls the document directly and sends
    // no editor operation.
    if (tool->code < 0) {
        if (auto* document = dynamic_cast<BookDocument*>(view->GetDocument()))
            document->ChangePageCount();
        return;
    }
    // The event is processed synchronously by the view, so the operation is done before OnTool
    // returns.
    wxCommandEvent command(EditorCommandEvent, 0);
    command.SetInt(tool->code);
    view->ProcessEvent(command);
}
