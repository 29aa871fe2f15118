/*
 * Finds the HTTP proxy in GNOME's settings first and in the proxy environment variables second,
 * giving an empty string when neither yields one. Each GSettings object, schema and string is held
 * by a unique_ptr whose deleter releases it, so every early return frees what was taken.
 * OpenSettings checks that the schema and its keys exist before anything reads them.
 * ProxyFromVariable cuts a URL down to its host and port.
 */
#include "platform/SystemHttpProxy.h"

#include <gio/gio.h>

#include <cstdlib>
#include <memory>

namespace {
struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GSchemaUnref
{
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
};
struct GFree
{
    void operator()(gchar* text) const { g_free(text); }
};
using SettingsPtr = std::unique_ptr<GSettings, GObjectUnref>;
using SchemaPtr = std::unique_ptr<GSettingsSchema, GSchemaUnref>;
using TextPtr = std::unique_ptr<gchar, GFree>;

// The settings of an installed schema that has all the keys; null otherwise
// (reading a key a schema lacks would end the process).
SettingsPtr OpenSettings(const char* schemaId, std::initializer_list<const char*> keys)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return nullptr;
    // TRUE makes the lookup search the parent sources too.
    SchemaPtr schema(g_settings_schema_source_lookup(source, schemaId, TRUE));
    if (!schema)
        return nullptr;
    for (const char* key : keys)
        if (!g_settings_schema_has_key(schema.get(), key))
            return nullptr;
    return SettingsPtr(g_settings_new_full(schema.get(), nullptr, nullptr));
}

wxString LookUpGnomeHttpProxy()
{
    SettingsPtr proxy = OpenSettings("org.gnome.system.proxy", {"mode"});
    SettingsPtr http = OpenSettings("org.gnome.system.proxy.http", {"host", "port"});
    if (!proxy || !http)
        return wxString();
    TextPtr mode(g_settings_get_string(proxy.get(), "mode"));
    if (!mode || g_strcmp0(mode.get(), "manual") != 0)
        return wxString();
    TextPtr host(g_settings_get_string(http.get(), "host"));
    const int port = g_settings_get_int(http.get(), "port");
    // An unset or empty host, or a port of zero or less, counts as no proxy. For example, host
    // "proxy" with port 3128 gives "proxy:3128".
    if (!host || !*host.get() || port <= 0)
        return wxString();
    return wxString::Format("%s:%d", wxString::FromUTF8(host.get()), port);
}

// "[scheme://][user[:password]@]host[:port][/...]" without the scheme, the
// credentials and the path.
wxString ProxyFromVariable(const wxString& value)
{
    wxString rest = value;
    const int scheme = rest.Find("://");
    if (scheme != wxNOT_FOUND)
        rest = rest.Mid(scheme + 3);
    rest = rest.BeforeFirst('/');
    const int at = rest.Find('@', true);
    if (at != wxNOT_FOUND)
        rest = rest.Mid(at + 1);
    return rest;
}

wxString LookUpEnvironmentHttpProxy()
{
    // The lower-case name is tried first, and a variable that is set but empty is passed over.
    for (const char* name : {"http_proxy", "HTTP_PROXY"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return ProxyFromVariable(wxString(value));
    }
    return wxString();
}
}

wxString LookUpSystemHttpProxy()
{
    const wxString gnome = LookUpGnomeHttpProxy();
    return gnome.empty() ? LookUpEnvironmentHttpProxy() : gnome;
}
