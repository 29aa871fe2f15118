// The wizard pages' test bed on the "Tessaline" fixture archive: the demo
// tenant's catalogue through the stub shell, a template manager on a folder
// of the test whose packages are made sure of as the program does it (the
// question and the download of the ordering side), and a host dialog that
// holds the page under test and a plain page after it, so that going on is
// seen as the host's current index moving to 1.
#pragma once

#include "../book/DemoProducts.h"
#include "../book/StubApplicationShell.h"

#include "catalogue/TemplateManager.h"
#include "dialogs/MainDialog.h"
#include "dialogs/MainDialogPlugin.h"
#include "order/EnsureTemplatePackage.h"

#include "support/TempDir.h"
#include "support/windows/StyledFrameTest.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <memory>
#include <string>

class WizardShell : public StubApplicationShell
{
public:
    using StubApplicationShell::StubApplicationShell;

    // Recorded as the stub does, then made sure of for real.
    bool EnsureTemplatePackage(wxWindow* parent, TemplateObject& object, const wxString& phrase) override
    {
        StubApplicationShell::EnsureTemplatePackage(parent, object, phrase);
        return templates && ::EnsureTemplatePackage(*templates, parent, object, phrase);
    }
};

class WizardPageTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    std::string ResourceVariant() const override { return "Tessaline"; }

    void SetUp() override
    {
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        if (HasFatalFailure())
            return;
        m_shell = std::make_unique<WizardShell>(m_factory.get());
        m_shell->templates = &m_templates;
        m_shell->style = m_style.get();
        m_host = new MainDialog(false, m_style.get(), m_frame, "Test");
    }

    void TearDown() override
    {
        if (m_host)
            m_host->Destroy();
        HandlePendingEvents();
        m_shell.reset();
        StyledFrameTest::TearDown();
    }

    // Adds the page under test and a plain page after it and shows the
    // host (not modal); the page under test is current (and was entered).
    template <class Page>
    Page* Host(Page* page)
    {
        m_host->AddPage(page);
        m_host->AddPage(new MainDialogPlugin(m_style.get(), m_host));
        m_host->Show();
        return page;
    }
    bool WentOn() const { return m_host->GetCurrentIndex() == 1; }

    // Reads packagesXml (the "Package" elements) as the remote index.
    void UseTemplateIndex(const std::string& packagesXml)
    {
        const wxString path = m_user.Path("index.xml");
        const std::string index =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Packages xmlns=\"http://www.lorvanta.de/schema/lorvanta/template\">" + packagesXml + "</Packages>";
        wxFFile(path, "wb").Write(index.data(), index.size());
        ASSERT_TRUE(m_templates.ReplaceRemoteIndex(path));
        wxRemoveFile(path);
    }
    // Writes bytes as the file of the package's folder.
    void PutTemplateFile(const wxString& package, const wxString& file, const std::string& bytes)
    {
        const wxString folder = m_user.Path("Lorvanta-Vorlagen/" + package);
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
        wxFFile(folder + "/" + file, "wb").Write(bytes.data(), bytes.size());
    }
    // Marks the package installed, as a finished download does.
    void Install(const wxString& package)
    {
        ASSERT_TRUE(m_templates.FindPackage(package)) << package;
        m_templates.MarkInstalled(*m_templates.FindPackage(package));
    }

    TempDir m_user;
    TemplateManager m_templates{m_user.Path("lorvanta-templates.xml"), m_user.Path("lorvanta-tcache.xml"),
                                m_user.Path("Lorvanta-Vorlagen")};
    std::unique_ptr<WizardShell> m_shell;
    MainDialog* m_host = nullptr;
};
