#include "render/CachingImageProxyFactory.h"

#include "TestImageProxy.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Makes in-memory proxies, counts what it makes, logs the names of the
// proxies that end in the order they end, and refuses names beginning with
// "fail".
class LoggingFactory : public CachingImageProxyFactory
{
public:
    class Proxy : public TestImageProxy
    {
    public:
        Proxy(const wxString& name, std::vector<wxString>& ended) : TestImageProxy(wxSize(1, 1)), m_name(name), m_ended(ended) {}
        ~Proxy() override { m_ended.push_back(m_name); }

    private:
        wxString m_name;
        std::vector<wxString>& m_ended;
    };

    ImageProxy* CreateProxy(const wxString& fileName, const wxString&, wxBitmapType) override
    {
        if (fileName.StartsWith("fail"))
            throw std::runtime_error("no proxy");
        ++m_made;
        return new Proxy(fileName, m_ended);
    }

    int m_made = 0;
    std::vector<wxString> m_ended;
};

// Names that share long beginnings or ends and that are each other's
// beginnings, so that a look-up must compare whole names.
wxString NameOf(int i)
{
    if (i % 3 == 0)
        return wxString::Format("/home/anna/Bilder/Urlaub 2026/IMG_%04d.jpg", i);
    if (i % 3 == 1)
        return wxString::Format("/home/anna/Bilder/Urlaub 2026/IMG_%04d.jpg.bak", i - 1);
    return wxString::Format("%d", i);
}

}

TEST(CachingImageProxyFactoryTest, FilesOneProxyPerNameAcrossGrowthAndPurges)
{
    constexpr int kNames = 1500;
    LoggingFactory factory;
    std::vector<ImageProxy*> proxies;
    for (int i = 0; i < kNames; ++i)
        proxies.push_back(factory.GetProxy(NameOf(i), "", wxBITMAP_TYPE_ANY));
    EXPECT_EQ(factory.m_made, kNames);
    for (int i = 0; i < kNames; ++i) {
        ImageProxy* again = factory.GetProxy(NameOf(i), "", wxBITMAP_TYPE_ANY);
        ASSERT_EQ(again, proxies[i]) << NameOf(i);
        EXPECT_EQ(again->GetRefCount(), 3);
        again->DecRef();
    }
    EXPECT_EQ(factory.m_made, kNames);

    // Let go of every other proxy: the purge ends exactly those, in the
    // order their names were first asked for.
    std::vector<wxString> expected;
    for (int i = 0; i < kNames; i += 2) {
        proxies[i]->DecRef();
        expected.push_back(NameOf(i));
    }
    factory.Purge();
    EXPECT_EQ(factory.m_ended, expected);

    // The others are still filed; a purged name gets a new proxy.
    for (int i = 1; i < kNames; i += 2) {
        ImageProxy* again = factory.GetProxy(NameOf(i), "", wxBITMAP_TYPE_ANY);
        ASSERT_EQ(again, proxies[i]) << NameOf(i);
        again->DecRef();
    }
    ImageProxy* fresh = factory.GetProxy(NameOf(0), "", wxBITMAP_TYPE_ANY);
    EXPECT_EQ(factory.m_made, kNames + 1);
    EXPECT_EQ(fresh->GetRefCount(), 2);
    fresh->DecRef();
    for (int i = 1; i < kNames; i += 2)
        proxies[i]->DecRef();
    factory.Purge();
    EXPECT_EQ(factory.m_ended.size(), static_cast<size_t>(kNames + 1));
}

TEST(CachingImageProxyFactoryTest, ANameWhoseProxyCannotBeMadeIsNotFiled)
{
    LoggingFactory factory;
    ImageProxy* before = factory.GetProxy("a.jpg", "", wxBITMAP_TYPE_ANY);
    EXPECT_THROW(factory.GetProxy("fail.jpg", "", wxBITMAP_TYPE_ANY), std::runtime_error);
    EXPECT_THROW(factory.GetProxy("fail.jpg", "", wxBITMAP_TYPE_ANY), std::runtime_error);
    ImageProxy* after = factory.GetProxy("b.jpg", "", wxBITMAP_TYPE_ANY);
    EXPECT_EQ(factory.GetProxy("a.jpg", "", wxBITMAP_TYPE_ANY), before);
    EXPECT_EQ(factory.m_made, 2);
    before->DecRef();
    before->DecRef();
    after->DecRef();
    factory.Purge();
    EXPECT_EQ(factory.m_ended, (std::vector<wxString>{"a.jpg", "b.jpg"}));
}
