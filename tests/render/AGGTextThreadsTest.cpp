// Worker threads draw thumbnails with text while the GUI thread draws: each
// thread's text must come out exactly as if it drew alone, in its own font.
#include "support/FontFixtures.h"

#include "render/AGGContext.h"
#include "render/FontFamily.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kWidth = 220;
const int kHeight = 40;

struct TextJob
{
    const char* face;
    int pointSize;
    bool bold;
    const char* text;
};

// The three jobs differ in face, size and weight; the second uses non-ASCII text, decoded from
// UTF-8 in Render.
const TextJob kJobs[] = {
    {"Thread Sans", 14, false, "Miniaturansicht 1"},
    {"Thread Serif", 20, true, "Seite 12: Überschrift"},
    {"Thread Mono", 11, false, "0123456789 abcdef"},
};

// Draws the job's text into a fresh picture; the picture's bytes and the
// measured width.
std::vector<unsigned char> Render(const TextJob& job, int* width)
{
    wxImage image(kWidth, kHeight, false);
    AGGContext context(&image, wxRect(0, 0, kWidth, kHeight));
    // The image is created without clearing its data, so Clear is what makes the bytes the same
    // from one render to the next.
    context.Clear(*wxWHITE);
    context.SetFont(job.face, job.pointSize, wxFONTSTYLE_NORMAL, job.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                    false);
    context.SetFillColour(*wxBLACK);
    const wxString text = wxString::FromUTF8(job.text);
    context.DrawText(wxPoint(3, 3), text);
    context.GetTextExtent(text, width, nullptr);
    // Copies only the RGB bytes, 220 × 40 × 3 = 26400 per picture, for comparison byte for byte.
    return std::vector<unsigned char>(image.GetData(), image.GetData() + kWidth * kHeight * 3);
}

}

TEST(AGGTextThreadsTest, ThreadsDrawTextInTheirOwnFontsAtTheSameTime)
{
    const std::string folder = kDejaVuFolder;
    ASSERT_TRUE(RegisterFontFile(folder + "DejaVuSans.ttf", 0, "Thread Sans", false, false));
    ASSERT_TRUE(RegisterFontFile(folder + "DejaVuSerif-Bold.ttf", 0, "Thread Serif", true, false));
    ASSERT_TRUE(RegisterFontFile(folder + "DejaVuSansMono.ttf", 0, "Thread Mono", false, false));

    // The expected pictures and widths are drawn on this thread alone, before any worker starts.
    std::vector<std::vector<unsigned char>> expected;
    std::vector<int> expectedWidths;
    for (const TextJob& job : kJobs) {
        int width = 0;
        expected.push_back(Render(job, &width));
        expectedWidths.push_back(width);
    }
    // Guards against the jobs looking the same, in which case a thread drawing in another thread's
    // font would go unnoticed.
    ASSERT_NE(expected[0], expected[1]);

    // Atomic because several threads increment it at once.
    std::atomic<int> mismatches{0};
    auto work = [&](size_t first) {
        for (size_t i = 0; i < 60; ++i) {
            // Each thread starts at a different job and cycles through all three, so at any moment
            // threads are mostly drawing in different fonts.
            const size_t job = (first + i) % 3;
            int width = 0;
            if (Render(kJobs[job], &width) != expected[job] || width != expectedWidths[job])
                ++mismatches;
        }
    };
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 4; ++t)
        threads.emplace_back(work, t);
    // The calling thread, standing for the GUI thread, runs the same loop; five loops of 60 give
    // 300 renders in all.
    work(1);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(AGGTextThreadsTest, FontsRegisteredOnOneThreadAreSelectableOnAnother)
{
    const std::string folder = kDejaVuFolder;
    ASSERT_TRUE(RegisterFontFile(folder + "DejaVuSans.ttf", 0, "Late Sans", false, false));
    int mainWidth = 0;
    const TextJob job = {"Late Sans", 16, false, "Gruß"};
    const std::vector<unsigned char> onMain = Render(job, &mainWidth);
    std::vector<unsigned char> onWorker;
    int workerWidth = 0;
    // The worker's results are read only after join, which orders its writes before the
    // comparisons.
    std::thread worker([&] { onWorker = Render(job, &workerWidth); });
    worker.join();
    EXPECT_EQ(onWorker, onMain);
    EXPECT_EQ(workerWidth, mainWidth);
    // A positive width shows the font registered on the main thread was found and measured on the
    // worker.
    EXPECT_GT(mainWidth, 0);
}
