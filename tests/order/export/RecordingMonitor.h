// For the export tests: a progress monitor that logs the range, every
// position and every message it is given, and answers false (the user
// cancelled) at one position; and a job's messages as plain strings.
#pragma once

#include "foundation/ErrorList.h"
#include "foundation/ProgressMonitor.h"

#include <string>
#include <vector>

using Log = std::vector<std::string>;

class RecordingMonitor : public ProgressMonitor
{
public:
    explicit RecordingMonitor(Log& log, long cancelAt = -1) : m_log(log), m_cancelAt(cancelAt) {}

    void SetRange(size_t range) override
    {
        m_log.push_back("range " + std::to_string(range));
        ProgressMonitor::SetRange(range);
    }
    bool SetPosition(size_t position) override
    {
        m_log.push_back("position " + std::to_string(position));
        ProgressMonitor::SetPosition(position);
        return static_cast<long>(position) != m_cancelAt;
    }
    void SetMessage(const wxString& text) override
    {
        m_log.push_back("message " + text.utf8_string());
        ProgressMonitor::SetMessage(text);
    }

private:
    Log& m_log;
    long m_cancelAt;
};

inline std::vector<std::string> Messages(const ErrorList& errors)
{
    std::vector<std::string> messages;
    for (size_t i = 0; i < errors.GetCount(); ++i)
        messages.push_back(errors.GetMessage(i).utf8_string());
    return messages;
}
