// Window tests on the demo tenant as the program shows it: its own resource
// archive (real colours, skins and texts, the "demo" variant), its
// catalogue, its price list with the countries it brings into the
// preferences, the program's picture handlers and drawing objects, and a
// stub shell that hands them out. The readable-window checks run on it.
#pragma once

#include "DemoProducts.h"
#include "StubApplicationShell.h"

#include "catalogue/PriceListFile.h"
#include "catalogue/UserPrefsFile.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"

#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/windows/ReadableWindows.h"
#include "support/windows/StyledFrameTest.h"

#include <memory>
#include <string>

class DemoTenantWindowTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    std::string ResourceVariant() const override { return "demo"; }

    void SetUp() override
    {
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        if (HasFatalFailure())
            return;
        InstallImageHandlers();
        RegisterBuiltinObjects();
        m_prefs.Load();
        ASSERT_TRUE(m_priceList.Load());
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
        m_shell->style = m_style.get();
        m_shell->prefs = m_prefs.GetUserPrefs();
        m_shell->prices = m_priceList.GetPriceModel();
        m_shell->pictures = &m_pictures;
    }

    void TearDown() override
    {
        HandlePendingEvents();
        m_shell.reset();
        DemoProductsTestOn<StyledFrameTest>::TearDown();
    }

    // The demo product saved as "<name>.lv" in the test's folder; its path.
    wxString SaveDemoBook(const wxString& name, const char* layout, const char* cover, unsigned pages)
    {
        return SaveNew(m_folder.Path(name + ".lv"), layout, cover, pages);
    }

    UserPrefs& Prefs() { return *m_prefs.GetUserPrefs(); }

    // The demo's A4 hard-cover photo book, under a long name with an "&".
    static constexpr const char* kLongName = "Fotobuch Sommer & Meer";

    TempDir m_folder;
    UserPrefsFile m_prefs{m_folder.Path("lorvanta.xml")};
    PriceListFile m_priceList{SourcePath("data/demo/prices/lorvanta-prices.xml"), &m_prefs};
    std::unique_ptr<StubApplicationShell> m_shell;
};
