// Acts from a toolkit timeout once the condition holds. Timeouts run inside
// the yields a window makes while it waits for its work (the export page
// after each picture of the product export, the upload's connection test),
// where an event queued from the test's own step would wait until the work
// ends. Ticks counts the timeouts that ran, which shows that the window's
// events flowed meanwhile.
#pragma once

#include <wx/timer.h>

#include <functional>
#include <utility>

class ActWhen : public wxTimer
{
public:
    ActWhen(std::function<bool()> condition, std::function<void()> action)
        : m_condition(std::move(condition)), m_action(std::move(action))
    {
        Start(1);
    }

    void Notify() override
    {
        ++m_ticks;
        if (m_done || !m_condition())
            return;
        m_done = true;
        Stop();
        m_action();
    }

    bool Done() const { return m_done; }
    size_t Ticks() const { return m_ticks; }

private:
    std::function<bool()> m_condition;
    std::function<void()> m_action;
    bool m_done = false;
    size_t m_ticks = 0;
};
