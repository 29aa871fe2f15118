/*
 * Tests of the undo history: a counting command shows that submitting, undoing and redoing each
 * mark the document modified, that a failed command leaves no step, that only ten steps are kept,
 * and which shortcuts the menu labels end with.
 */
#include "book/document/BookCommandProcessor.h"
#include "book/document/BookDocument.h"

#include <gtest/gtest.h>

namespace {

// Adds its step to a shared counter and takes it back again.
class StepCommand : public wxCommand
{
public:
    // With succeeds false, Do reports failure and leaves the total untouched.
    StepCommand(int* total, int step, bool succeeds = true)
        : wxCommand(true, "Schritt"), m_total(total), m_step(step), m_succeeds(succeeds)
    {
    }
    bool Do() override
    {
        if (m_succeeds)
            *m_total += m_step;
        return m_succeeds;
    }
    bool Undo() override
    {
        *m_total -= m_step;
        return true;
    }

private:
    int* m_total;
    int m_step;
    bool m_succeeds;
};

struct History
{
    BookDocument document;
    // The document is declared first, so it is built before the processor that is given its
    // address.
    BookCommandProcessor processor{&document};
    int total = 0;
};

} // namespace

TEST(BookCommandProcessorTest, RunningAndUndoingMarkTheDocumentModified)
{
    History history;
    ASSERT_TRUE(history.processor.Submit(new StepCommand(&history.total, 5)));
    EXPECT_EQ(history.total, 5);
    EXPECT_TRUE(history.document.IsModified());

    // Clearing the flag first shows that undo sets it again by itself.
    history.document.Modify(false);
    ASSERT_TRUE(history.processor.Undo());
    EXPECT_EQ(history.total, 0);
    EXPECT_TRUE(history.document.IsModified()) << "undo leaves the document modified";

    history.document.Modify(false);
    ASSERT_TRUE(history.processor.Redo());
    EXPECT_EQ(history.total, 5);
    EXPECT_TRUE(history.document.IsModified());
}

TEST(BookCommandProcessorTest, AFailedCommandLeavesTheFlagAlone)
{
    History history;
    EXPECT_FALSE(history.processor.Submit(new StepCommand(&history.total, 5, false)));
    EXPECT_FALSE(history.document.IsModified());
    EXPECT_FALSE(history.processor.CanUndo());
}

TEST(BookCommandProcessorTest, KeepsTheLastTenCommands)
{
    History history;
    // Steps are 1, 2, 4 … 1024, so the remaining total tells exactly which commands stay done:
    // after ten undos only 1 is left, from the first command.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(history.processor.Submit(new StepCommand(&history.total, 1 << i)));
    int undone = 0;
    while (history.processor.CanUndo())
    {
        ASSERT_TRUE(history.processor.Undo());
        ++undone;
    }
    EXPECT_EQ(undone, 10);
    EXPECT_EQ(history.total, 1) << "only the first command stays done";
}

TEST(BookCommandProcessorTest, MenuLabelsCarryTheGermanAccelerators)
{
    History history;
    // After one submit the undo label applies; after undoing it the redo label does.
    history.processor.Submit(new StepCommand(&history.total, 1));
    EXPECT_TRUE(history.processor.GetUndoMenuLabel().EndsWith("\tStrg+Z"));
    history.processor.Undo();
    EXPECT_TRUE(history.processor.GetRedoMenuLabel().EndsWith("\tStrg+Y"));
}
