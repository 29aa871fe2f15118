#include "platform/SystemHttpProxy.h"

#include "support/NoSystemProxy.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

namespace {
class SystemHttpProxyTest : public testing::Test
{
protected:
    static bool HasGnomeProxySchema()
    {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, "org.gnome.system.proxy.http", TRUE)
                                         : nullptr;
        if (schema)
            g_settings_schema_unref(schema);
        return schema != nullptr;
    }

    // GSettings in memory: every test process starts from the schema defaults.
    NoSystemProxy m_noSystemProxy;
};
}

TEST_F(SystemHttpProxyTest, ReadsTheEnvironmentVariable)
{
    struct Case
    {
        const char* name;
        const char* value;
        const char* proxy;
    };
    const Case cases[] = {
        {"http_proxy", "http://proxyhost:3128/", "proxyhost:3128"},
        {"http_proxy", "proxyhost:8080", "proxyhost:8080"},
        {"http_proxy", "http://kunde:geheim@proxyhost:8080", "proxyhost:8080"},
        {"http_proxy", "http://proxyhost", "proxyhost"},
        {"HTTP_PROXY", "http://grossproxy:3128", "grossproxy:3128"},
        {"http_proxy", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ScopedEnvironmentVariable variable(c.name, std::string(c.value));
        EXPECT_EQ(LookUpSystemHttpProxy(), c.proxy);
    }
    // The lower-case variable comes first.
    ScopedEnvironmentVariable lower("http_proxy", "klein:1");
    ScopedEnvironmentVariable upper("HTTP_PROXY", "gross:2");
    EXPECT_EQ(LookUpSystemHttpProxy(), "klein:1");
}

TEST_F(SystemHttpProxyTest, NoProxyGivesAnEmptyText)
{
    EXPECT_EQ(LookUpSystemHttpProxy(), "");
}

TEST_F(SystemHttpProxyTest, GnomeManualProxyComesBeforeTheEnvironment)
{
    if (!HasGnomeProxySchema())
        GTEST_SKIP() << "GNOME proxy schema not installed";
    ScopedEnvironmentVariable variable("http_proxy", "umgebung:1");
    GSettings* proxy = g_settings_new("org.gnome.system.proxy");
    GSettings* http = g_settings_new("org.gnome.system.proxy.http");
    struct Case
    {
        const char* mode;
        const char* host;
        int port;
        const char* expected;
    };
    const Case cases[] = {
        {"manual", "gnomeproxy", 8080, "gnomeproxy:8080"},
        {"manual", "", 8080, "umgebung:1"},         // no host
        {"manual", "gnomeproxy", 0, "umgebung:1"},  // no port
        {"none", "gnomeproxy", 8080, "umgebung:1"},
        {"auto", "gnomeproxy", 8080, "umgebung:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.host << ":" << c.port);
        g_settings_set_string(proxy, "mode", c.mode);
        g_settings_set_string(http, "host", c.host);
        g_settings_set_int(http, "port", c.port);
        EXPECT_EQ(LookUpSystemHttpProxy(), c.expected);
    }
    g_object_unref(http);
    g_object_unref(proxy);
}
