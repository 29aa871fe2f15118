// The main-window tests: the window under a real document manager and
// template, the application shell stubbed with the demo tenant's factory and
// the registered work modes, the document's notices passed on to the window,
// and the demo products written as document files in a folder of the test.
// The start dialog shows test pages that end with the codes a test queues.
#pragma once

#include "../book/DemoProducts.h"
#include "../book/StubApplicationShell.h"

#include "app/MainWindow.h"
#include "app/panels/LimitedNavigator.h"
#include "app/panels/UnlimitedNavigator.h"
#include "book/document/BookDocument.h"
#include "catalogue/UserPrefs.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "dialogs/MainDialog.h"
#include "editor/views/DummyView.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"
#include "support/TempDir.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"
#include "wizard/EntryDialog.h"
#include "workmodes/WorkModes.h"

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/weakref.h>

#include <deque>
#include <functional>
#include <memory>

// The shell of the stub that also hands the document's notices to the window.
class WindowShell : public StubApplicationShell
{
public:
    using StubApplicationShell::StubApplicationShell;

    void SetDocument(BookDocument* document) override
    {
        StubApplicationShell::SetDocument(document);
        if (window)
            window->SetDocument(document);
    }
    void SetUsedImages(BookDocument* document) override
    {
        StubApplicationShell::SetUsedImages(document);
        if (window)
            window->SetUsedImages(document);
    }
    void ShowFirstPage(BookDocument* document) override
    {
        StubApplicationShell::ShowFirstPage(document);
        if (window)
            window->ShowFirstPage(document);
    }
    void UpdateTitle() override
    {
        StubApplicationShell::UpdateTitle();
        if (window)
            window->UpdateTitle();
    }
    void OnDocumentClosed(BookDocument* document) override
    {
        StubApplicationShell::OnDocumentClosed(document);
        if (window)
            window->OnDocumentClosed(document);
    }

    wxWeakRef<MainWindow> window;
};

// A start page that ends its dialog, once shown, with the code it was given;
// a file handed to it ends it with 6011. onShown runs inside the dialog's
// loop before the page ends.
class TestStartPage : public EntryDialog
{
public:
    TestStartPage(const GuiStyle* style, MainDialog* host, int code, std::function<void()> onShown)
        : EntryDialog(style, host), m_code(code), m_onShown(std::move(onShown))
    {
        host->Bind(wxEVT_INIT_DIALOG, &TestStartPage::OnInit, this);
    }

    void SelectRecentFile(const wxString& path) override
    {
        m_selected = path;
        EndDialog(kOpenSelected);
    }
    wxString GetSelectedFile() const override { return m_selected; }

private:
    void OnInit(wxInitDialogEvent& event)
    {
        event.Skip();
        CallAfter([this]() {
            if (m_onShown)
                m_onShown();
            if (GetHost()->IsModal() && m_code != kOpenSelected)
                EndDialog(m_code);
        });
    }

    int m_code;
    std::function<void()> m_onShown;
    wxString m_selected;
};

class MainWindowTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        if (HasFatalFailure())
            return;
        InstallImageHandlers();
        RegisterBuiltinObjects();
        RegisterWorkModes();
        m_shell = std::make_unique<WindowShell>(m_factory.get());
        m_shell->style = m_style.get();
        m_shell->prefs = &m_prefs;
        m_shell->simpleSave = true;
        for (int kind = 0; kind < 7; ++kind)
            m_shell->workModes.push_back(FindWorkMode(kind));
        m_shell->workMode = FindWorkMode(0);
        m_shell->makeNavigator = [style = m_style.get()](bool limited, wxWindow* parent) -> PageNavigator* {
            if (limited)
                return new LimitedNavigator(style, parent);
            return new UnlimitedNavigator(style, parent);
        };
        m_manager = std::make_unique<wxDocManager>();
        m_manager->SetMaxDocsOpen(1);
        new wxDocTemplate(m_manager.get(), "Lorvanta", "*.lv", "", "lv", "BookDocument", "DummyView",
                          CLASSINFO(BookDocument), CLASSINFO(DummyView));
        m_window = MakeWindow();
        m_window->SetStartPageMaker([this](const GuiStyle* style, MainDialog* host) -> EntryDialog* {
            ++startPagesShown;
            if (startCodes.empty()) {
                ADD_FAILURE() << "an unexpected start page";
                return new TestStartPage(style, host, 0, nullptr);
            }
            auto [code, onShown] = startCodes.front();
            startCodes.pop_front();
            return new TestStartPage(style, host, code, onShown);
        });
        m_shell->window = m_window;
    }

    void TearDown() override
    {
        if (m_manager)
            m_manager->CloseDocuments(true);
        if (m_window && !m_window->IsBeingDeleted())
            m_window->Destroy();
        HandlePendingEvents();
        // Closed frames still ask their document manager: they go first.
        wxTheApp->ProcessIdle();
        m_manager.reset();
        m_shell.reset();
        DemoProductsTestOn<StyledFrameTest>::TearDown();
    }

    // The window under test; a test may make a subclass of its own.
    virtual MainWindow* MakeWindow() { return new MainWindow(m_style.get(), m_manager.get(), "Lorvanta-Designer"); }

    // A demo product written as the document file name in the test's folder,
    // after change made its changes.
    wxString Write(const wxString& name, const char* layout, const char* cover, unsigned pages,
                   const wxString& package = wxString(), const std::function<void(Book&)>& change = nullptr)
    {
        return SaveNew(m_folder.Path(name), layout, cover, pages, [&](Book& book) {
            if (!package.empty())
                book.GetRoot().SetPackage(package);
            if (change)
                change(book);
        });
    }

    // The document file opened as the start request with the file does.
    BookDocument* Open(const wxString& path)
    {
        return dynamic_cast<BookDocument*>(m_manager->CreateDocument(path, wxDOC_SILENT));
    }

    BookDocument* OpenDemo(const char* layout, const char* cover, unsigned pages,
                           const wxString& package = wxString())
    {
        return Open(Write(wxString(layout) + ".lv", layout, cover, pages, package));
    }

    // The demo photo book opened in the window, which is shown where the
    // tests that type real keys place it.
    BookDocument* OpenShownDemoBook()
    {
        BookDocument* document = OpenDemo("A4-hoch", "hard", 24);
        m_window->SetSize(wxRect(320, 160, 900, 700));
        m_window->Show();
        return document;
    }

    // A start request as start-up or the desktop posts it, with path or none.
    void PostStartRequest(const wxString& path = wxString())
    {
        auto* request = new wxCommandEvent(StartRequestEvent);
        if (!path.empty())
            request->SetClientData(new wxString(path));
        wxQueueEvent(m_window, request);
    }

    // A menu command as an accelerator or the menu bar sends it to the frame.
    void SendMenuCommand(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(m_window);
        m_window->ProcessWindowEvent(command);
        HandlePendingEvents();
    }

    // An item of a pop-up menu chosen.
    static void ChooseItem(wxMenu* menu, int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(menu);
        menu->ProcessEvent(command);
        HandlePendingEvents();
    }

    void PressButton(int id)
    {
        wxCommandEvent command(wxEVT_BUTTON, id);
        command.SetEventObject(m_window->FindWindow(id));
        m_window->ProcessWindowEvent(command);
        HandlePendingEvents();
    }

    void FireReminder()
    {
        wxTimerEvent tick(m_window->GetReminderTimer());
        m_window->ProcessWindowEvent(tick);
    }

    std::unique_ptr<WindowShell> m_shell;
    std::unique_ptr<wxDocManager> m_manager;
    wxWeakRef<MainWindow> m_window;
    UserPrefs m_prefs;
    TempDir m_folder;
    // The end codes of the start pages to come, each with what runs while
    // the page is shown.
    std::deque<std::pair<int, std::function<void()>>> startCodes;
    int startPagesShown = 0;
};
