// Many threads ask many proxies for pictures of many sizes while tight
// budgets make the cache evict all the time: thumbnail workers, the preload
// thread and the document loader do the same. Each file is one flat colour,
// so every picture a thread reads can be checked. Run it in the
// ThreadSanitizer build as well (-DLORVANTA_TSAN=ON).
#include "render/PreshrinkImageProxyFactory.h"

#include "TestImageProxy.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace {

struct Picture {
    wxString path;
    wxColour colour;
    bool readable;
};

class ImageProxyStressTest : public PictureFileFixture
{
protected:
    void SetUp() override
    {
        PictureFileFixture::SetUp();
        // Workers silence the toolkit's logging per thread; the toolkit makes
        // the list of its per-thread states on first use, behind a guard that
        // ThreadSanitizer cannot see in the uninstrumented library. Making it
        // once before the workers start keeps that false report away.
        std::thread([] { wxLogNull quiet; }).join();
        for (int i = 0; i < 6; ++i) {
            const wxColour colour(40 * i, 250 - 30 * i, 90 + 25 * i);
            const wxSize size(60 + 50 * i, 40 + 35 * i);
            wxImage picture(size.x, size.y, false);
            picture.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
            const wxString path = m_dir.Path(wxString::Format("p%d.%s", i, i % 3 ? "jpg" : "png"));
            ASSERT_TRUE(i % 3 ? PictureFixtures::SaveJpeg(picture, path, 95) : PictureFixtures::SavePng(picture, path));
            m_pictures.push_back({path, colour, true});
        }
        const wxString truncated = m_dir.Path("truncated.jpg");
        const std::string bytes = PictureFixtures::ReadBytes(m_pictures[1].path);
        ASSERT_TRUE(PictureFixtures::WriteBytes(truncated, bytes.substr(0, bytes.size() / 2)));
        m_pictures.push_back({truncated, *wxBLACK, false});
        m_pictures.push_back({m_dir.Path("missing.jpg"), *wxBLACK, false});
    }

    std::vector<Picture> m_pictures;
};

bool Near(int a, int b)
{
    return std::abs(a - b) <= 8;
}

// The picture has the asked size and the file's colour in its middle.
bool Matches(const wxImage* picture, const wxSize& size, const wxColour& colour)
{
    if (!picture || !picture->IsOk() || picture->GetSize() != size)
        return false;
    const int x = size.x / 2;
    const int y = size.y / 2;
    return Near(picture->GetRed(x, y), colour.Red()) && Near(picture->GetGreen(x, y), colour.Green()) &&
           Near(picture->GetBlue(x, y), colour.Blue());
}

}

TEST_F(ImageProxyStressTest, ThreadsShareProxiesWhileTheCacheEvicts)
{
    SetLargeImageThreshold(48 * 48);
    SetLargeImageCacheLimit(30000);
    SetSmallImageCacheLimit(20000);
    const uint64_t large = GetLargeCachedPixels();
    const uint64_t small = GetSmallCachedPixels();

    PreshrinkImageProxyFactory factory(wxSize(64, 64));
    const int threads = 8;
    const int rounds = 300;
    std::atomic<int> wrong{0};
    std::atomic<int> checked{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::mt19937 random(1234 + t);
            const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
            for (int round = 0; round < rounds; ++round) {
                const Picture& picture = m_pictures[pick(0, int(m_pictures.size()) - 1)];
                ImageProxy* proxy = factory.GetProxy(picture.path, picture.path, wxBITMAP_TYPE_ANY);
                const wxSize size(pick(1, 120), pick(1, 120));
                switch (pick(0, 5)) {
                case 0: {
                    auto lock = proxy->Lock();
                    wrong += !Matches(proxy->GetImage(size), size, picture.colour);
                    ++checked;
                    break;
                }
                case 1: {
                    auto lock = proxy->Lock();
                    const wxSize whole = proxy->GetSize();
                    const wxSize part = whole.x > 0 ? wxSize(pick(1, whole.x), pick(1, whole.y)) : wxSize(1, 1);
                    const wxRect source(pick(0, std::max(whole.x - part.x, 0)), pick(0, std::max(whole.y - part.y, 0)), part.x, part.y);
                    wrong += !Matches(proxy->GetScaledImage(source, size), size, picture.colour);
                    ++checked;
                    break;
                }
                case 2: {
                    proxy->IncRef();
                    PlainNestedProxy* nested = new PlainNestedProxy(proxy);
                    {
                        auto lock = nested->Lock();
                        wrong += !Matches(nested->GetImage(size), size, picture.colour);
                        ++checked;
                    }
                    nested->DecRef();
                    break;
                }
                case 3:
                    proxy->Release(unsigned(pick(1, 7)));
                    break;
                case 4: {
                    // IsOk tells of the last read, so read first.
                    auto lock = proxy->Lock();
                    proxy->GetSize();
                    wrong += proxy->IsOk() != picture.readable;
                    proxy->HasFileChanged();
                    proxy->CheckFile();
                    proxy->GetModificationTime();
                    wrong += proxy->GetOrientation() != 1;
                    break;
                }
                default:
                    if (t == 0 && round % 20 == 0) {
                        factory.Purge();
                        ReleaseLargeImages();
                        SetLargeImageCacheLimit(size_t(pick(0, 60000)));
                    } else {
                        auto lock = proxy->Lock();
                        wxImage copy = proxy->GetImage(size)->Copy();
                        wrong += !Matches(&copy, size, picture.colour);
                    }
                    break;
                }
                proxy->DecRef();
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();

    EXPECT_EQ(wrong, 0);
    EXPECT_GT(checked, threads * rounds / 3);
    ReleaseLargeImages();
    factory.Purge();
    EXPECT_EQ(GetLargeCachedPixels(), large);
    EXPECT_EQ(GetSmallCachedPixels(), small);
}
