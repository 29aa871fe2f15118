// A window test on the fixture resources (the default archive unless the
// test names another): a style made from them and
// a frame in the style's look, as parent for the windows under test. The
// frame and its children go at the end of the test. Header only: the test
// program links lv_controls for the style.
#pragma once

#include "FixtureResources.h"
#include "WindowEvents.h"

#include "controls/GuiStyle.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <string>

class StyledFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UseFixtureResources(ResourceVariant()));
        m_style = std::make_unique<GuiStyle>();
        m_frame = new wxFrame(nullptr, wxID_ANY, "Test");
        m_style->ApplyToFrame(m_frame);
    }

    // The fixture archive the test reads ("default", "KVR", "Tessaline").
    virtual std::string ResourceVariant() const { return "default"; }

    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        HandlePendingEvents();
    }

    std::unique_ptr<GuiStyle> m_style;
    wxFrame* m_frame = nullptr;
};
