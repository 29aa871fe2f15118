// The preview's four paging keys typed for real into its canvas, from unit
// 3: Page Down, Page Up, End and Home, each checked to reach its unit.
#pragma once

#include "app/PreviewDialog.h"
#include "app/panels/PageBrowser.h"
#include "app/panels/PageEditor.h"
#include "editor/views/BookView.h"
#include "support/WaitForEvents.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>

#include <functional>

// afterEachKey runs once a key has moved the preview.
inline void ExpectPagingKeysMoveThePreview(PreviewDialog& preview, const std::function<void()>& afterEachKey = {})
{
    BookView* view = preview.GetView();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GetCurrentUnit(), 3u);
    const size_t last = view->GetUnitCount() - 1;
    const struct {
        int key;
        size_t to;
    } keys[] = {{WXK_PAGEDOWN, 4}, {WXK_PAGEUP, 3}, {WXK_END, last}, {WXK_HOME, 0}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        ASSERT_TRUE(PressRealKey(preview.GetBrowser()->GetCanvas(), k.key));
        EXPECT_TRUE(WaitForEvents([&] { return view->GetCurrentUnit() == k.to; }, 5000));
        if (afterEachKey)
            afterEachKey();
    }
}
