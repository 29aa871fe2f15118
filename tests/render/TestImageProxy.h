// Proxies, settings and fixtures for the image proxy and cache tests: a proxy whose
// whole picture is made in memory, a nested proxy that presents its inner
// picture unchanged, the cache settings put back after each test, and a
// folder for picture files.
#pragma once

#include "render/ImageCache.h"
#include "render/ImageHandlers.h"
#include "render/ImageProxy.h"
#include "render/NestedImageProxy.h"

#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <atomic>

// The cache's globals as a test found them, restored when it ends; pictures
// still held by the recent list are released first.
class CacheSettings
{
public:
    CacheSettings()
        : m_threshold(GetLargeImageThreshold()),
          m_large(GetLargeImageCacheLimit()),
          m_small(GetSmallImageCacheLimit()),
          m_quality(GetImageScaleQuality())
    {
    }
    ~CacheSettings()
    {
        ReleaseLargeImages();
        SetLargeImageThreshold(m_threshold);
        SetLargeImageCacheLimit(m_large);
        SetSmallImageCacheLimit(m_small);
        SetImageScaleQuality(m_quality);
    }

private:
    int m_threshold;
    size_t m_large;
    size_t m_small;
    int m_quality;
};

// Tests that change the cache's settings.
class ImageCacheFixture : public ::testing::Test
{
protected:
    CacheSettings m_settings;
};

// Tests that read picture files from a fresh folder.
class PictureFileFixture : public ImageCacheFixture
{
protected:
    void SetUp() override { InstallImageHandlers(); }

    // The test pattern as a JPEG file in the folder.
    wxString MakeJpeg(const wxString& name, const wxSize& size, unsigned seed = 1)
    {
        const wxString path = m_dir.Path(name);
        EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, size, seed));
        return path;
    }

    TempDir m_dir;
};

// Column x of the picture has red x % 256 and green x / 256, row y blue y % 256.
inline wxImage CoordinatePicture(const wxSize& size)
{
    wxImage picture(size.x, size.y, false);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            picture.SetRGB(x, y, x % 256, x / 256, y % 256);
    }
    return picture;
}

inline int ColumnOf(const wxImage& picture, int x, int y)
{
    return picture.GetRed(x, y) + 256 * picture.GetGreen(x, y);
}

// Presents an in-memory picture; counts its loads and scaled pictures, and
// sets a flag when it ends.
class TestImageProxy : public ImageProxy
{
public:
    explicit TestImageProxy(const wxImage& picture, bool* deleted = nullptr) : m_picture(picture), m_deleted(deleted) {}
    explicit TestImageProxy(const wxSize& size, bool* deleted = nullptr) : TestImageProxy(CoordinatePicture(size), deleted) {}
    ~TestImageProxy() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    wxImage* LoadImage(const wxSize& size) override
    {
        auto lock = Lock();
        ++m_loads;
        return CoverScaleImage(m_picture, size);
    }
    wxImage* CreateScaledImage(const wxRect& source, const wxSize& size) override
    {
        auto lock = Lock();
        ++m_scaledCreations;
        return ImageProxy::CreateScaledImage(source, size);
    }
    bool IsOk() override { return true; }
    const wxString& GetFileName() override
    {
        static const wxString name("<test>");
        return name;
    }
    wxSize GetSize() override { return m_picture.GetSize(); }
    int GetOrientation() override { return 1; }

    int GetLoads() const { return m_loads; }
    int GetScaledCreations() const { return m_scaledCreations; }

private:
    wxImage m_picture;
    bool* m_deleted;
    std::atomic<int> m_loads{0};
    std::atomic<int> m_scaledCreations{0};
};

// A nested proxy that shows its inner picture as it is.
class PlainNestedProxy : public NestedImageProxy
{
public:
    explicit PlainNestedProxy(ImageProxy* inner) : NestedImageProxy(inner) {}
    wxSize GetSize() override { return GetInner()->GetSize(); }
    int GetOrientation() override { return GetInner()->GetOrientation(); }
};
