// The page panels' window tests: the demo products in documents with an
// undo history, each kept alive by an anchor view (a document goes with its
// last view), the application shell with the fixture style, the work mode
// of the product opened last and the program's own page navigators.
#pragma once

#include "../../workmodes/WorkModeFixture.h"

#include "../../book/StubApplicationShell.h"

#include "app/panels/LimitedNavigator.h"
#include "app/panels/UnlimitedNavigator.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "editor/views/DummyView.h"
#include "support/PendingEvents.h"
#include "support/windows/StyledFrameTest.h"

#include <memory>
#include <vector>

class BrowserTest : public WorkModeTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        WorkModeTestOn<StyledFrameTest>::SetUp();
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
        m_shell->style = m_style.get();
        m_shell->makeNavigator = [this](bool limited, wxWindow* parent) -> PageNavigator* {
            if (limited)
                return new LimitedNavigator(m_style.get(), parent);
            return new UnlimitedNavigator(m_style.get(), parent);
        };
    }

    // The windows go first, then the documents with their anchors; a
    // test deletes the views it made before it ends.
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        m_frame = nullptr;
        DispatchPendingEvents();
        for (BookDocument* document : m_heldDocuments) {
            document->Modify(false);
            document->DeleteAllViews();
        }
        DispatchPendingEvents();
        WorkModeTestOn<StyledFrameTest>::TearDown();
    }

    // A demo product in a document of its own with an undo history; its
    // work mode becomes the current one.
    BookDocument& OpenHeld(const char* layout, const char* cover, unsigned pages)
    {
        auto* document = new BookDocument;
        document->SetCommandProcessor(document->OnCreateCommandProcessor());
        document->SetBook(Make(layout, cover, pages).release());
        (new DummyView)->SetDocument(document);
        m_heldDocuments.push_back(document);
        m_shell->workMode = &ModeOf(*document);
        return *document;
    }

    // Every box on the book's cover and inner pages.
    static size_t BoxCount(const BookDocument& document)
    {
        const BookRoot& root = document.GetBook()->GetRoot();
        size_t count = 0;
        for (unsigned i = 0; i < root.GetCoverPageCount(); ++i)
            count += root.GetCoverPage(i)->GetElementCount();
        for (unsigned i = 0; i < root.GetPageCount(); ++i)
            count += root.GetPage(i)->GetElementCount();
        return count;
    }

    std::unique_ptr<StubApplicationShell> m_shell;
    std::vector<BookDocument*> m_heldDocuments;
};
