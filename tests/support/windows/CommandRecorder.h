// Records the command events that reach a window (a control's parent, for
// example): type, id, integer and event object, in order. The events go on
// to the window's own handlers.
#pragma once

#include <wx/event.h>

#include <initializer_list>
#include <vector>

class wxWindow;

struct RecordedCommand
{
    wxEventType type;
    int id;
    int integer;
    wxObject* object;
};

class CommandRecorder
{
public:
    explicit CommandRecorder(wxWindow* window, std::initializer_list<wxEventType> types = {wxEVT_BUTTON});
    ~CommandRecorder();
    CommandRecorder(const CommandRecorder&) = delete;
    CommandRecorder& operator=(const CommandRecorder&) = delete;

    const std::vector<RecordedCommand>& GetCommands() const { return m_commands; }
    // The ids of the recorded events, in order.
    std::vector<int> GetIds() const;
    void Clear() { m_commands.clear(); }

private:
    void OnCommand(wxEvent& event);

    wxWindow* m_window;
    std::vector<wxEventType> m_types;
    std::vector<RecordedCommand> m_commands;
};
