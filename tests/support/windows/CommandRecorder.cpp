#include "CommandRecorder.h"

#include <wx/window.h>

CommandRecorder::CommandRecorder(wxWindow* window, std::initializer_list<wxEventType> types)
    : m_window(window), m_types(types)
{
    for (wxEventType type : m_types)
        m_window->Bind(type, &CommandRecorder::OnCommand, this);
}

CommandRecorder::~CommandRecorder()
{
    for (wxEventType type : m_types)
        m_window->Unbind(type, &CommandRecorder::OnCommand, this);
}

std::vector<int> CommandRecorder::GetIds() const
{
    std::vector<int> ids;
    for (const RecordedCommand& command : m_commands)
        ids.push_back(command.id);
    return ids;
}

void CommandRecorder::OnCommand(wxEvent& event)
{
    // The types are untyped event type numbers, so the handler takes any
    // event; only command events carry an integer.
    const auto* command = dynamic_cast<wxCommandEvent*>(&event);
    m_commands.push_back({event.GetEventType(), event.GetId(), command ? command->GetInt() : 0,
                          event.GetEventObject()});
    event.Skip();
}
