// The editing view of EditorViewFixture as the program runs it: the fixture
// resources' style, an application shell whose main window records the
// context menus it is asked to pop up (and picks an entry of one when a test
// says so) without showing them, the program's editor dialogs installed, and
// the view among the document's views, so that every change updates it.
// Helpers right-click and double-click boxes and pages at their centres in
// the drawn layout, add text boxes (fonts registered), and answer the range
// and page dialogs by their choices.
#pragma once

#include "EditorViewFixture.h"

#include "book/DejaVuFonts.h"
#include "book/StubApplicationShell.h"
#include "book/elements/TextElement.h"
#include "controls/GuiStyle.h"
#include "dialogs/ModalEditorDialogs.h"

#include "support/windows/DialogAnswers.h"
#include "support/windows/FixtureResources.h"
#include "support/windows/WindowEvents.h"

#include <wx/menu.h>

#include <typeinfo>
#include <utility>

// A main window whose popup menus are recorded instead of shown; the entry
// chosen for the next popup is sent through the menu as a click would.
class MenuRecordingFrame : public wxFrame
{
public:
    MenuRecordingFrame() : wxFrame(nullptr, wxID_ANY, "Lorvanta", wxPoint(760, 40), wxSize(300, 200)) {}

    std::vector<wxMenu*> shown;
    int nextChoice = wxID_NONE;

protected:
    bool DoPopupMenu(wxMenu* menu, int, int) override
    {
        shown.push_back(menu);
        const int choice = std::exchange(nextChoice, wxID_NONE);
        if (choice == wxID_NONE)
            return true;
        EXPECT_TRUE(menu->FindItem(choice) && menu->IsEnabled(choice)) << "entry " << choice << " can be chosen";
        menu->SendEvent(choice);
        return true;
    }
};

class EditorViewShellFixture : public EditorViewFixture
{
protected:
    void SetUp() override
    {
        RegisterDejaVuFonts();
        ASSERT_TRUE(UseFixtureResources());
        m_style = std::make_unique<GuiStyle>();
        m_dialogs = std::make_unique<ModalEditorDialogs>(m_style.get());
        EditorDialogs::Set(m_dialogs.get());
        m_main = new MenuRecordingFrame;
        m_shell.mainWindow = m_main;
        m_shell.style = m_style.get();
        EditorViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Listed only: a view that belongs to a document takes the document
        // with it when it goes.
        m_fixture.document.GetViews().Append(m_view.get());
        Drawn();
    }

    void TearDown() override
    {
        m_fixture.document.GetViews().DeleteObject(m_view.get());
        EditorDialogs::Set(nullptr);
        m_main->Destroy();
        HandlePendingEvents();
    }

    // A text box on top of the page, holding text.
    TextElement* AddText(ElementContainer& page, const wxRect& rect, const wxString& text)
    {
        auto* box = new TextElement(m_fixture.Root(), rect.x, rect.y, rect.width, rect.height);
        box->GetTextBlock().SetText(text);
        page.AddElement(box);
        return box;
    }

    static wxPoint Centre(const VisibleBookNode& node)
    {
        const wxRect bounds = node.GetBounds();
        return bounds.GetPosition() + wxPoint(bounds.width / 2, bounds.height / 2);
    }

    // A spot of the left page that no box covers.
    wxPoint FreeSpotOfLeftPage() const
    {
        const wxRect page = m_spread->GetLeftPage()->GetBounds();
        return page.GetBottomRight() - wxPoint(20, 20);
    }

    void MouseAt(wxEventType type, const wxPoint& point)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        m_view->ProcessEvent(event);
    }

    // Right-clicks the point; the menu shown, or null for none.
    wxMenu* RightClick(const wxPoint& point, int choose = wxID_NONE)
    {
        const size_t before = m_main->shown.size();
        m_main->nextChoice = choose;
        MouseAt(wxEVT_RIGHT_DOWN, point);
        m_main->nextChoice = wxID_NONE;
        return m_main->shown.size() > before ? m_main->shown.back() : nullptr;
    }

    // Answers the next dialog of class T by clicking the labels of the
    // chosen radio buttons, then OK, or Abbrechen when cancel.
    template <class T>
    static void ChooseIn(DialogAnswers& answers, std::vector<int> chosen, bool cancel = false)
    {
        answers.AnswerShown([chosen, cancel](wxDialog& dialog) {
            EXPECT_TRUE(dynamic_cast<T*>(&dialog)) << "a " << typeid(T).name();
            for (int id : chosen)
                SendMouseEvent(dialog.FindWindow(id + 1000), wxEVT_LEFT_DOWN);
            SendClick(dialog.FindWindow((cancel ? wxID_CANCEL : wxID_OK) + 11000), wxPoint(5, 5));
            return static_cast<int>(wxID_NONE);
        });
    }

    std::unique_ptr<GuiStyle> m_style;
    std::unique_ptr<ModalEditorDialogs> m_dialogs;
    MenuRecordingFrame* m_main = nullptr;
    StubApplicationShell m_shell{nullptr};
};
