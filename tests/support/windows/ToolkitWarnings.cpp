/*
 * Replaces GLib's structured log writer with RecordingWriter. It keeps the messages of one domain
 * at warning or critical level in a shared list under a mutex, then passes every message on to
 * GLib's default writer. Record sets the domain and installs the writer; Recorded copies the list.
 */
#include "ToolkitWarnings.h"

#include "ToolkitFunction.h"

#include <cstddef>
#include <cstring>
#include <mutex>

namespace {
// GLib's own declarations, which the build has no headers of.
struct LogField {
    const char* key;
    const void* value;
    std::ptrdiff_t length;
};
using LogWriter = int (*)(int level, const LogField* fields, std::size_t count, void* data);
using SetLogWriter = void (*)(LogWriter writer, void* data, void (*release)(void*));
constexpr int kCritical = 1 << 3;
constexpr int kWarning = 1 << 4;

std::mutex s_lock;
std::string s_domain;
std::vector<std::string> s_recorded;
LogWriter s_defaultWriter = nullptr;

std::string FieldText(const LogField& field)
{
    const auto* text = static_cast<const char*>(field.value);
    if (!text)
        return std::string();
    // A negative length marks a NUL-terminated value; otherwise exactly length bytes are taken.
    return field.length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(field.length));
}

int RecordingWriter(int level, const LogField* fields, std::size_t count, void* data)
{
    std::string domain;
    std::string message;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
            domain = FieldText(fields[i]);
        else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
            message = FieldText(fields[i]);
    }
    // Bits 3 and 4 match only the critical and warning levels; messages of every other level are
    // passed on without being recorded.
    if (level & (kCritical | kWarning)) {
        std::lock_guard<std::mutex> hold(s_lock);
        if (domain == s_domain)
            s_recorded.push_back(message);
    }
    return s_defaultWriter(level, fields, count, data);
}
} // namespace

bool ToolkitWarnings::Record(const std::string& domain)
{
    static const auto setWriter = ToolkitFunction<SetLogWriter>("g_log_set_writer_func");
    // Looked up on every call, unlike setWriter, so that RecordingWriter's forwarding target is
    // set before the writer is installed.
    s_defaultWriter = ToolkitFunction<LogWriter>("g_log_writer_default");
    if (!setWriter || !s_defaultWriter)
        return false;
    {
        std::lock_guard<std::mutex> hold(s_lock);
        s_domain = domain;
    }
    setWriter(&RecordingWriter, nullptr, nullptr);
    return true;
}

std::vector<std::string> ToolkitWarnings::Recorded()
{
    std::lock_guard<std::mutex> hold(s_lock);
    return s_recorded;
}
