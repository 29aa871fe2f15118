// Keeps the test machine's proxy settings out of a test: no proxy variables
// in the environment, and GSettings in memory with the schema defaults (for
// the first GSettings use in the process), all restored afterwards.
#pragma once

#include "ScopedEnvironmentVariable.h"

#include <memory>
#include <vector>

class NoSystemProxy
{
public:
    NoSystemProxy()
    {
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                 "ALL_PROXY", "no_proxy", "NO_PROXY"})
            m_variables.push_back(std::make_unique<ScopedEnvironmentVariable>(name, std::nullopt));
        m_variables.push_back(std::make_unique<ScopedEnvironmentVariable>("GSETTINGS_BACKEND", "memory"));
    }

private:
    std::vector<std::unique_ptr<ScopedEnvironmentVariable>> m_variables;
};
