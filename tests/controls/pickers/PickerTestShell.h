// The window tests of the pickers: a styled frame, the program's image
// handlers and an application shell whose picture factory preshrinks as the
// program's does. Header only.
#pragma once

#include "book/StubApplicationShell.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"
#include "support/windows/StyledFrameTest.h"

#include "controls/pickers/ImageListBox.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxyFactory.h"

#include <wx/app.h>
#include <wx/filename.h>

#include <chrono>
#include <thread>

template <class Base = StyledFrameTest>
class PickerTestOn : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        InstallImageHandlers();
        m_shell.pictures = &m_listPictures;
    }

    void TearDown() override
    {
        Base::TearDown();
        m_listPictures.Purge();
    }

    // A camera-like JPEG of size in the temporary folder.
    wxString Photo(const wxString& name, const wxSize& size = wxSize(400, 300), unsigned seed = 1)
    {
        const wxString path = m_folder.Path(name);
        EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, size, seed)) << path;
        return path;
    }

    // Pumps events until done answers true or five seconds passed.
    template <class Done>
    bool WaitFor(Done done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            wxTheApp->ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        wxTheApp->ProcessPendingEvents();
        return true;
    }

    PreshrinkImageProxyFactory m_listPictures{wxSize(480, 480)};
    StubApplicationShell m_shell{nullptr};
    TempDir m_folder;
};
