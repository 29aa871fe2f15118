// Base of the transfer kit's tests: libcurl started, the system proxy kept
// out, and a loopback server of the given kind running.
#pragma once

#include "platform/wxCurlBase.h"

#include "support/NoSystemProxy.h"

#include <gtest/gtest.h>

template <typename Server>
class KitTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxCurlBase::Init());
        ASSERT_TRUE(m_server.IsRunning());
    }
    void TearDown() override { wxCurlBase::Shutdown(); }

    NoSystemProxy m_noSystemProxy;
    Server m_server;
};
