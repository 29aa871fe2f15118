// The done flag of commands and the compound's all-or-nothing rule, and the
// spread and page moves taken back into the former order.
#include "editor/EditorFixture.h"

#include "book/roots/CalendarRoot.h"
#include "book/roots/FacingCalendarRoot.h"
#include "editor/commands/CompoundCommand.h"
#include "editor/commands/ReorderCommand.h"
#include "editor/commands/ReorderPageCommand.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// Appends its letter to a log when done and its letter in upper case when
// undone; refuses when told.
class LetterCommand : public Command
{
public:
    // startsDone is passed to Command, modelling a command whose effect was applied live before it
    // was recorded.
    LetterCommand(std::string& log, char letter, bool doSucceeds = true, bool undoSucceeds = true,
                  bool startsDone = false)
        : Command("Buchstabe", startsDone), m_log(log), m_letter(letter), m_doSucceeds(doSucceeds),
          m_undoSucceeds(undoSucceeds)
    {
    }

protected:
    // Logs only on success; the returned value is what the base class uses to decide whether the
    // command became done.
    bool DoCommand() override
    {
        if (m_doSucceeds)
            m_log += m_letter;
        return m_doSucceeds;
    }
    // Writes the upper-case letter so that the log shows the order of undos next to the order of
    // dos.
    bool UndoCommand() override
    {
        if (m_undoSucceeds)
            m_log += static_cast<char>(std::toupper(m_letter));
        return m_undoSucceeds;
    }

private:
    // A reference to the caller's log, which must outlive the command; each test declares its log
    // before the compound that owns the commands.
    std::string& m_log;
    char m_letter;
    bool m_doSucceeds;
    bool m_undoSucceeds;
};

}

TEST(CommandTest, DoneFlagGuardsDoAndUndo)
{
    std::string log;
    LetterCommand command(log, 'a');
    // The trace: Undo before Do fails, Do logs "a", a second Do answers true without logging, Undo
    // logs "A", and a second Undo fails.
    EXPECT_FALSE(command.Undo()) << "not done yet";
    EXPECT_TRUE(command.Do());
    EXPECT_TRUE(command.Do()) << "a done command answers true";
    EXPECT_EQ(log, "a") << "and changes nothing";
    EXPECT_TRUE(command.Undo());
    EXPECT_FALSE(command.Undo());
    EXPECT_EQ(log, "aA");
    // CanUndo stays true after an undo, so it does not follow the done flag.
    EXPECT_TRUE(command.CanUndo());

    // Starts done: Do answers true and writes nothing, leaving the log at "aA".
    LetterCommand live(log, 'b', true, true, true);
    EXPECT_TRUE(live.Do());
    EXPECT_EQ(log, "aA") << "a command that starts done is not applied again";
}

TEST(CommandTest, CompoundRunsChildrenInOrderAndUndoesThemBackwards)
{
    std::string log;
    CompoundCommand compound("Alles");
    for (char letter : {'a', 'b', 'c'})
        compound.Add(new LetterCommand(log, letter));
    ASSERT_TRUE(compound.Do());
    ASSERT_TRUE(compound.Undo());
    // Forward "abc", then backwards "CBA".
    EXPECT_EQ(log, "abcCBA");

    std::string later;
    ASSERT_TRUE(compound.Do());
    auto* refused = new LetterCommand(later, 'z');
    // Refused while done; the caller keeps ownership of a refused child and deletes it.
    EXPECT_FALSE(compound.Add(refused)) << "a done compound takes no children";
    delete refused;
}

TEST(CommandTest, CompoundRefusedPartWayTakesBackWhatItRan)
{
    // The second child fails: the first is taken back, the third never runs.
    std::string log;
    CompoundCommand compound("Teilweise");
    compound.Add(new LetterCommand(log, 'a'));
    compound.Add(new LetterCommand(log, 'b', false));
    compound.Add(new LetterCommand(log, 'c'));
    // Trace: a logs "a", b refuses, a is undone ("A"), c never runs, and the compound stays not
    // done.
    EXPECT_FALSE(compound.Do());
    EXPECT_FALSE(compound.IsDone());
    EXPECT_EQ(log, "aA");

    // A child applied live before is not taken back: this pass did not run it.
    std::string live;
    CompoundCommand drag("Ziehen");
    drag.Add(new LetterCommand(live, 'd', true, true, true));
    drag.Add(new LetterCommand(live, 'e'));
    drag.Add(new LetterCommand(live, 'f', false));
    // Trace: d is skipped as already done, e logs "e", f refuses, and only e is undone, giving
    // "eE"; d keeps its live effect.
    EXPECT_FALSE(drag.Do());
    EXPECT_EQ(live, "eE");

    // An undo refused part-way runs the children it undid again.
    std::string undo;
    CompoundCommand stuck("Rückgängig");
    stuck.Add(new LetterCommand(undo, 'g', true, false));
    stuck.Add(new LetterCommand(undo, 'h'));
    stuck.Add(new LetterCommand(undo, 'i'));
    ASSERT_TRUE(stuck.Do());
    // Trace: the Do pass gives "ghi". The undo pass gives "I", "H", then g refuses, so h and i are
    // done again ("hi"). The final log is "ghiIHhi", and the compound stays done.
    EXPECT_FALSE(stuck.Undo());
    EXPECT_TRUE(stuck.IsDone());
    EXPECT_EQ(undo, "ghiIHhi");
}

TEST(CommandTest, ReorderedSpreadsComeBackInTheirOrder)
{
    // Ten inner pages: six spreads, of which the first and the last never move.
    const struct {
        unsigned from;
        unsigned to;
        bool moves;
    } cases[] = {{1, 3, true}, {3, 1, true}, {4, 1, true}, {1, 4, true}, {1, 2, true}, {0, 2, false}, {2, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EditorFixture fixture(10);
        BookRoot& root = fixture.Root();
        ASSERT_EQ(root.GetSpreadCount(), 6u);
        // Collects spread pointers, so the comparison checks identity and order, not just equal
        // content.
        const auto order = [&root] {
            std::vector<const FacingPages*> spreads;
            for (unsigned i = 0; i < root.GetSpreadCount(); ++i)
                spreads.push_back(root.GetSpread(i));
            return spreads;
        };
        const auto before = order();
        // Taken before the move, so after undo the whole file must match, not just the spread
        // order.
        const std::string bytes = fixture.Bytes();
        ASSERT_EQ(fixture.History().Submit(new ReorderCommand(fixture.document, c.from, c.to)), c.moves);
        if (!c.moves)
            continue;
        const auto moved = order();
        ASSERT_TRUE(fixture.History().Undo());
        EXPECT_EQ(order(), before);
        EXPECT_EQ(fixture.Bytes(), bytes);
        ASSERT_TRUE(fixture.History().Redo());
        EXPECT_EQ(order(), moved);
    }
}

TEST(CommandTest, PageMovesComeBackInTheirOrder)
{
    // Calendars move pages one by one, facing calendars only the upper pages
    // spread by spread; either way undo restores every page's place.
    const std::pair<unsigned, unsigned> moves[] = {{10, 2}, {0, 11}, {0, 9}, {3, 6}, {11, 0}, {2, 3}};
    for (bool facing : {false, true}) {
        ProductFixture product;
        BookDocument document;
        document.SetCommandProcessor(document.OnCreateCommandProcessor());
        // The cast gives both branches of the conditional the common type BookRoot*.
        BookRoot* root = facing ? static_cast<BookRoot*>(new FacingCalendarRoot(product.layout, nullptr, *product.cover))
                                : new CalendarRoot(product.layout, nullptr, *product.cover);
        // No picture factory; these books hold no pictures.
        document.SetBook(new Book(WithPages(root, 12), nullptr, "hash"));
        const auto order = [root] {
            std::vector<const BookPage*> pages;
            for (unsigned i = 0; i < root->GetPageCount(); ++i)
                pages.push_back(root->GetPage(i));
            return pages;
        };
        const auto before = order();
        for (const auto& move : moves) {
            SCOPED_TRACE(testing::Message() << (facing ? "facing " : "") << move.first << " to " << move.second);
            ASSERT_TRUE(document.GetCommandProcessor()->Submit(new ReorderPageCommand(document, move.first, move.second)));
            const auto moved = order();
            ASSERT_TRUE(document.GetCommandProcessor()->Undo());
            EXPECT_EQ(order(), before);
            ASSERT_TRUE(document.GetCommandProcessor()->Redo());
            EXPECT_EQ(order(), moved);
            // Undone again so that every move starts from the original order captured in before.
            ASSERT_TRUE(document.GetCommandProcessor()->Undo());
        }
    }
}
