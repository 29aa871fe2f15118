// Every kind of command and the facade's picture-box and background steps,
// checked against the book file: undo gives back the file byte for byte,
// redo the file after the step.
#include "editor/EditorFixture.h"

#include "book/spreads/FacingPages.h"
#include "editor/commands/BackgroundCommand.h"
#include "editor/commands/CommonBGCommand.h"
#include "editor/commands/CompoundCommand.h"
#include "editor/commands/CreateCommand.h"
#include "editor/commands/DeleteCommand.h"
#include "editor/commands/MoveCommand.h"
#include "editor/commands/PropertiesCommand.h"
#include "editor/commands/ReorderCommand.h"
#include "editor/commands/RotateCommand.h"
#include "editor/commands/SelectionCommand.h"
#include "editor/commands/TransformCommand.h"
#include "editor/commands/TransformImageCommand.h"
#include "editor/commands/ZOrderCommand.h"

#include <gtest/gtest.h>

namespace {

// Page 0 holds three picture boxes, the middle one with a picture and a
// crop; page 1 one box and a background picture; page 2 a blue background.
struct RoundTripBook : EditorFixture {
    // Six inner pages, so pages 0 to 3 used below all exist.
    RoundTripBook() : EditorFixture(6)
    {
        a = AddImage(Page(0), wxRect(100, 100, 400, 300));
        b = AddImage(Page(0), wxRect(600, 200, 400, 300), true);
        // The crop and border values differ from defaults so that a command that loses them
        // changes the written file and the byte comparison catches it.
        b->GetImageHolder().SetCropSize(wxSize(200, 0));
        b->GetImageHolder().SetCropOffset(wxPoint(20, 10));
        b->SetBorderWidth(7);
        b->SetBorderColour(wxColour(0, 0, 200));
        c = AddImage(Page(0), wxRect(300, 700, 500, 500));
        d = AddImage(Page(1), wxRect(50, 50, 100, 100));
        // Page 1 thus starts with a background picture, which later cases replace with a colour or
        // remove.
        Page(1).SetBackgroundImage(HeldPicture(Picture(wxSize(300, 200))).get());
        Page(2).SetBackgroundColour(wxColour(0, 0, 255));
    }

    // Raw pointers into the book; each case builds its own RoundTripBook, so they never outlive
    // the book they point into.
    ImageElement* a;
    ImageElement* b;
    ImageElement* c;
    ImageElement* d;
};

// ASSERT inside a helper only leaves this helper; the lambda and ExpectRoundTrip carry on and then
// report the missing step themselves.
void Submit(EditorFixture& book, wxCommand* command)
{
    ASSERT_TRUE(book.History().Submit(command));
}

}

// Every case runs on a fresh book, so each step's undo is compared against the unmodified fixture
// rather than the previous case's result.
TEST(CommandRoundTripTest, EveryCommandKindComesBackByteForByte)
{
    const struct {
        const char* name;
        std::function<void(RoundTripBook&)> step;
        bool changesFile;
    } cases[] = {
        {"create", [](RoundTripBook& t) {
             // The new element is in no container yet; the command places it on page 0.
             Submit(t, new CreateCommand(t.document, new ImageElement(t.Root(), 1, 2, 30, 40), t.Page(0)));
         }, true},
        {"delete keeps the z index", [](RoundTripBook& t) { Submit(t, new DeleteCommand(t.document, *t.b)); }, true},
        {"move to another page", [](RoundTripBook& t) {
             Submit(t, new MoveCommand(t.document, *t.b, t.Page(1), wxPoint(5, 6), wxSize(70, 80), 45, 0));
         }, true},
        {"move on top", [](RoundTripBook& t) {
             // Box a stays on its own page with its size unchanged; only its position and the last
             // argument differ from its current state.
             Submit(t, new MoveCommand(t.document, *t.a, t.Page(0), wxPoint(9, 9), wxSize(400, 300), 0, -1));
         }, true},
        {"properties", [](RoundTripBook& t) {
             // The changes go to a clone, so b itself is untouched until the command applies the
             // clone's properties.
             Element* copy = t.b->Clone(nullptr);
             copy->SetBorderWidth(5);
             copy->SetBorderColour(wxColour(255, 0, 0));
             copy->SetOpacity(40);
             Submit(t, new PropertiesCommand(t.document, *t.b, copy));
         }, true},
        {"rotate", [](RoundTripBook& t) { Submit(t, new RotateCommand(t.document, *t.c, 30)); }, true},
        {"transform", [](RoundTripBook& t) {
             Submit(t, new TransformCommand(t.document, *t.c, wxPoint(0, 0), wxSize(20, 30)));
         }, true},
        {"transform a picture applied live", [](RoundTripBook& t) {
             // The box is changed directly first, as a live drag would leave it. The command then
             // gets the old values (600,200), (400,300) and crop (200,0) from the constructor and
             // the new ones just set. Because ExpectRoundTrip reads the bytes before the lambda
             // runs, undo must bring back the constructor's values.
             t.b->SetPosition(wxPoint(650, 250));
             t.b->SetSize(wxSize(300, 300));
             t.b->GetImageHolder().SetCropSize(wxSize(150, 0));
             Submit(t, new TransformImageCommand(t.document, *t.b, wxPoint(600, 200), wxSize(400, 300),
                                                 wxPoint(650, 250), wxSize(300, 300), wxSize(200, 0),
                                                 wxSize(150, 0)));
         }, true},
        {"z order to the back", [](RoundTripBook& t) { Submit(t, new ZOrderCommand(t.document, *t.c, 0)); }, true},
        {"background colour", [](RoundTripBook& t) {
             // Page 3 has no background of its own in the fixture.
             Submit(t, new BackgroundCommand(t.document, t.Page(3), wxColour(1, 2, 3)));
         }, true},
        {"common background", [](RoundTripBook& t) {
             // The spread of page 2, whose page carries the blue background.
             Submit(t, new CommonBGCommand(t.document, *t.Page(2).GetOwnerSpread(), true));
         }, true},
        {"spreads", [](RoundTripBook& t) { Submit(t, new ReorderCommand(t.document, 2, 1)); }, true},
        {"selection", [](RoundTripBook& t) {
             // Selecting leaves the file unchanged (changesFile false). ExpectRoundTrip still
             // requires a recorded step.
             auto* selection = new SelectionCommand(t.editor.GetSelection(), false);
             selection->Add(t.a);
             Submit(t, selection);
         }, false},
        {"compound", [](RoundTripBook& t) {
             // Three commands on different pages recorded as one step. ExpectRoundTrip checks that
             // a single undo takes all three back.
             auto* compound = new CompoundCommand("Mehreres");
             compound->Add(new DeleteCommand(t.document, *t.a));
             compound->Add(new RotateCommand(t.document, *t.d, 90));
             compound->Add(new BackgroundCommand(t.document, t.Page(3), wxColour(9, 9, 9)));
             Submit(t, compound);
         }, true},
        {"editor: picture into a box", [](RoundTripBook& t) {
             // The editor's facade methods submit their own commands; ExpectRoundTrip checks that
             // each records exactly one undoable step.
             t.editor.SetElementImage(t.a, HeldPicture(Picture(wxSize(640, 480))).get());
         }, true},
        {"editor: picture out of a box", [](RoundTripBook& t) { t.editor.RemoveElementImage(t.b); }, true},
        {"editor: page colour over a picture", [](RoundTripBook& t) {
             // Page 1 has a background picture, so this sets a colour where a picture is shown.
             t.editor.SetBackgroundColour(&t.Page(1), wxColour(0, 128, 0));
         }, true},
        {"editor: spread colour", [](RoundTripBook& t) {
             t.editor.SetSpreadBackgroundColour(t.Page(1).GetOwnerSpread(), wxColour(0, 128, 0));
         }, true},
        {"editor: book colour", [](RoundTripBook& t) {
             t.editor.SetBookBackgroundColour(&t.Root(), wxColour(200, 0, 0), false);
         }, true},
        {"editor: background picture", [](RoundTripBook& t) {
             t.editor.SetBackgroundImage(&t.Page(2), HeldPicture(Picture(wxSize(3000, 1000))).get());
         }, true},
        {"editor: background picture off", [](RoundTripBook& t) { t.editor.RemoveBackgroundImage(&t.Page(1)); },
         true},
        {"editor: frame to the book", [](RoundTripBook& t) { t.editor.TransferFrameToBook(t.b, true); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoundTripBook book;
        // The lambda captures book by reference; it is alive for the whole call.
        ExpectRoundTrip(book, [&] { c.step(book); }, c.changesFile);
    }
}
