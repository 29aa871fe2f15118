// The picture dialog on the demo tenant's hard-cover book: its controls for
// a picture box and for a page background, the controls each kind of shape
// leaves enabled, the colour effect's values against Python's math, the
// resolution warning, broken values of a book file, and the commands it
// builds, read back from the saved book.
#include "dialogs/CropDialog.h"

#include "DialogDriving.h"

#include "book/BookRoot.h"
#include "book/DemoProducts.h"
#include "book/TestPictures.h"
#include "book/containers/BookPage.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/CustomButton1.h"
#include "dialogs/CropBox.h"
#include "dialogs/SpreadBackgroundSplit.h"
#include "editor/ColourChooser.h"
#include "editor/commands/CompoundCommand.h"
#include "foundation/Numbers.h"
#include "render/BuiltinObjects.h"
#include "render/ColorEffect.h"
#include "render/ColorTransformation.h"
#include "render/Gradient.h"
#include "render/RotatedImageProxy.h"
#include "render/Shape.h"

#include "support/PictureFixtures.h"
#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/windows/FixtureResources.h"
#include "support/windows/PointerLock.h"
#include "support/windows/Screenshot.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

namespace {
// The dialog appends " - " and the picture's file name to this title, as the first test's check
// shows: "Bild bearbeiten - foto.jpg".
const char kTitle[] = "Bild bearbeiten";

CustomButton1* Tool(wxWindow& dialog, int id)
{
    // Yields nullptr when the window with that id is not a CustomButton1.
    return dynamic_cast<CustomButton1*>(dialog.FindWindow(id));
}

wxCheckBox* Check(wxWindow& dialog, int id)
{
    return dynamic_cast<wxCheckBox*>(dialog.FindWindow(id));
}

wxComboBox* Shapes(wxWindow& dialog)
{
    return dynamic_cast<wxComboBox*>(dialog.FindWindow(CropDialog::ID_SHAPE));
}

// The warning line: the one text that starts "Das gewählte Bild".
wxStaticText* Warning(wxWindow& dialog)
{
    // The prefix stops before the umlaut, so the search needs only ASCII text.
    return FindTextStartingWith(dialog, "Das gew");
}

// The entry of the shape list that carries shape.
int ShapeEntry(wxWindow& dialog, const Shape* shape)
{
    // Entries are matched by client data. Passing nullptr finds the Rechteck entry, which the
    // shape test expects to carry no shape.
    wxComboBox* list = Shapes(dialog);
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        if (list->GetClientData(i) == shape)
            return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

// The values of the named transformations of an effect.
double ValueOf(const ColorEffect* effect, const char* name)
{
    // A null effect skips the loop and ends in the failure below.
    for (size_t i = 0; effect && i < effect->GetTransformationCount(); ++i) {
        if (effect->GetTransformation(i)->GetName() == name)
            return effect->GetTransformation(i)->GetValue();
    }
    // A missing transformation records a non-fatal failure and returns 0, so the caller's
    // comparison fails as well.
    ADD_FAILURE() << "no " << name;
    return 0;
}

// Python's answers, one number per line, for the expression over each value.
std::vector<double> AskPython(const std::string& expression, const std::vector<double>& values)
{
    std::ostringstream script;
    // 17 significant digits make each double reach Python unchanged.
    script.precision(17);
    script << "import math\nfor v in [";
    for (double value : values)
        script << value << ",";
    // For values {0, 1} the script reads "for v in [0,1,]:" followed by one print of
    // repr(float(expression)) per value. Python accepts the trailing comma, and repr prints a
    // float that reads back exactly.
    script << "]:\n    print(repr(float(" << expression << ")))\n";
    std::string output;
    EXPECT_EQ(RunTool({"python3", "-c", script.str()}, {}, &output), 0);
    std::vector<double> answers;
    std::istringstream lines(output);
    // Reading stops at the first text that is not a number; the size check then catches a short
    // answer.
    for (double answer = 0; lines >> answer;)
        answers.push_back(answer);
    EXPECT_EQ(answers.size(), values.size());
    return answers;
}

class CropDialogGuiTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        // The dialog covers most of the shared display while it is shown.
        m_pointer = std::make_unique<PointerLock>();
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        if (HasFatalFailure())
            return;
        RegisterBuiltinObjects();
        // The static local runs the registration once per process, although SetUp runs for every
        // test.
        static const bool shapesRegistered = (ResourceRegistry::RegisterResourceShapes(), true);
        (void)shapesRegistered;
        HeldBook book = Make("A4-hoch", "hard", 24);
        ASSERT_TRUE(book);
        // The document gets its command processor before the book, so Submit, Undo and Redo in the
        // tests have a history.
        m_document.SetCommandProcessor(m_document.OnCreateCommandProcessor());
        // release hands ownership of the book to the document.
        m_document.SetBook(book.release());
        m_photo = m_folder.Path("foto.jpg");
        // Every crop and sharpness number below rests on this 1200 × 800 picture.
        ASSERT_TRUE(PictureFixtures::SavePatternJpeg(m_photo, wxSize(1200, 800)));
    }

    void TearDown() override
    {
        // Tests replace the colour chooser with a lambda; clearing it here keeps that lambda out
        // of later tests.
        SetColourChooser(nullptr);
        DemoProductsTestOn<StyledFrameTest>::TearDown();
    }

    Book& TheBook() { return *m_document.GetBook(); }
    BookRoot& Root() { return TheBook().GetRoot(); }
    wxCommandProcessor& History() { return *m_document.GetCommandProcessor(); }

    // A picture box on page 1 showing the photo.
    ImageElement* AddPicture(const wxRect& rect)
    {
        auto* box = new ImageElement(Root(), rect.x, rect.y, rect.width, rect.height);
        box->GetImageHolder().SetProxy(new RotatedImageProxy(TheBook().CreateImageProxy(m_photo, m_photo)));
        // Every test finds its picture box on page 1, including in the books it reads back.
        Root().GetPage(1)->AddElement(box);
        return box;
    }

    // The photo as the background of a page.
    ImageElement* SetBackground(BookPage* page)
    {
        const HeldPicture picture(new RotatedImageProxy(TheBook().CreateImageProxy(m_photo, m_photo)));
        // The page keeps the picture, so the HeldPicture can go at the end of this function; the
        // page's background element is returned.
        page->SetBackgroundImage(picture.get());
        return &page->GetBackgroundElement();
    }

    std::unique_ptr<PointerLock> m_pointer;
    BookDocument m_document;
    TempDir m_folder;
    wxString m_photo;
};
}

TEST_F(CropDialogGuiTest, ShowsThePicturesSettingsInItsControls)
{
    ImageElement* box = AddPicture(wxRect(100, 100, 600, 400));
    ImageHolder& holder = box->GetImageHolder();
    holder.SetRotation(FindImageRotation("left"));
    holder.SetMirror(FindImageMirror("both"));
    holder.SetGradient(FindGradient("lrtb"));
    auto* effect = new ColorEffect;
    effect->AddTransformation(CreateColorTransformation("sepia"));
    effect->AddTransformation(CreateColorTransformationWithValue("contrast", 0.25));
    holder.SetColorEffect(effect);
    // 47 dots at 300 dpi are 47 / 300 × 25.4 = 3.98 mm, which the frame-width spin shows as 4.
    box->SetBorderWidth(47); // 3.98 mm at 300 dpi
    box->SetOpacity(80);
    CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);

    EXPECT_EQ(dialog.GetTitle(), "Bild bearbeiten - foto.jpg");
    EXPECT_EQ(dialog.GetName(), "cropBox");
    EXPECT_EQ(dialog.GetClientSize(), wxSize(960, 700));
    EXPECT_TRUE(Tool(dialog, CropDialog::ID_ROTATE_LEFT)->IsSelected());
    EXPECT_FALSE(Tool(dialog, CropDialog::ID_NO_ROTATION)->IsSelected());
    EXPECT_TRUE(Tool(dialog, CropDialog::ID_MIRROR_H)->IsSelected());
    EXPECT_TRUE(Tool(dialog, CropDialog::ID_MIRROR_V)->IsSelected());
    EXPECT_TRUE(Tool(dialog, CropDialog::ID_SEPIA)->IsSelected());
    EXPECT_FALSE(Tool(dialog, CropDialog::ID_ORIGINAL_COLOURS)->IsSelected());
    // The stored contrast of 0.25 maps back to 0.25 × 200 + 100 = 150; with no brightness
    // transformation, brightness reads the neutral 100.
    EXPECT_EQ(Spin(dialog, CropDialog::ID_CONTRAST)->GetValue(), 150);
    EXPECT_EQ(Spin(dialog, CropDialog::ID_BRIGHTNESS)->GetValue(), 100);
    EXPECT_EQ(Spin(dialog, CropDialog::ID_OPACITY)->GetValue(), 80);
    EXPECT_EQ(Spin(dialog, CropDialog::ID_FRAME_WIDTH)->GetValue(), 4);
    // The gradient "lrtb" covers all four edges, so every edge box and the all-edges box start
    // checked.
    for (int id = CropDialog::ID_EDGE_LEFT; id <= CropDialog::ID_ALL_EDGES; ++id)
        EXPECT_TRUE(Check(dialog, id)->GetValue()) << id;
    EXPECT_EQ(Shapes(dialog)->GetValue(), "Rechteck");
    EXPECT_EQ(Shapes(dialog)->GetName(), "comboBox");
    // Rechteck, then the shapes by display name whatever their case.
    ASSERT_GE(Shapes(dialog)->GetCount(), 3u);
    // The loop starts at 2, so the order is checked only from entry 1 on; entry 0 is Rechteck.
    for (unsigned i = 2; i < Shapes(dialog)->GetCount(); ++i)
        EXPECT_LE(Shapes(dialog)->GetString(i - 1).CmpNoCase(Shapes(dialog)->GetString(i)), 0) << i;
    // A picture box gets neither the effect control nor the extend box; ID_EXTEND appears only
    // with the spread constructor.
    EXPECT_FALSE(dialog.FindWindow(CropDialog::ID_EFFECT));
    EXPECT_FALSE(dialog.FindWindow(CropDialog::ID_EXTEND));
    EXPECT_EQ(dialog.GetCropBox()->GetName(), "TestPanel");

    // IsShownOnScreen needs the dialog really shown, so the visibility checks come after this.
    ShowOnScreen(dialog);
    EXPECT_FALSE(dialog.FindWindow(CropDialog::ID_REMOVE)->IsShownOnScreen());
    EXPECT_TRUE(dialog.FindWindow(CropDialog::ID_FRAME_WIDTH)->IsShownOnScreen());
    SaveScreenshot(&dialog, "crop-dialog.png");
    dialog.Hide();

    // A picture turned by half a turn has none of the three selected.
    holder.SetRotation(FindImageRotation("180"));
    CropDialog turned(box, 2, m_style.get(), m_frame, kTitle);
    for (int id : {CropDialog::ID_ROTATE_LEFT, CropDialog::ID_NO_ROTATION, CropDialog::ID_ROTATE_RIGHT})
        EXPECT_FALSE(Tool(turned, id)->IsSelected()) << id;
    ShowOnScreen(turned);
    // From a half turn, no rotation is a click away: it clears the rotation and selects its own
    // button.
    ClickTool(turned, CropDialog::ID_NO_ROTATION);
    EXPECT_FALSE(turned.GetCropBox()->GetRotation());
    EXPECT_TRUE(Tool(turned, CropDialog::ID_NO_ROTATION)->IsSelected());
    turned.Hide();
}

TEST_F(CropDialogGuiTest, ForABackgroundTheRemoveButtonShowsAndTheFrameSectionDoesNot)
{
    FacingPages* spread = Root().GetSpread(1);
    // Extending a background needs two facing pages.
    ASSERT_EQ(spread->GetPageCount(), 2);
    ImageElement* background = SetBackground(spread->GetLeftPage());
    CropDialog dialog(spread, background, 2, m_style.get(), m_frame, kTitle);
    ASSERT_TRUE(Check(dialog, CropDialog::ID_EXTEND));
    EXPECT_FALSE(Check(dialog, CropDialog::ID_EXTEND)->GetValue());
    ShowOnScreen(dialog);
    EXPECT_TRUE(dialog.FindWindow(CropDialog::ID_REMOVE)->IsShownOnScreen());
    EXPECT_TRUE(dialog.FindWindow(CropDialog::ID_EXTEND)->IsShownOnScreen());
    EXPECT_FALSE(dialog.FindWindow(CropDialog::ID_FRAME_WIDTH)->IsShownOnScreen());
    EXPECT_FALSE(dialog.FindWindow(CropDialog::ID_SHAPE)->IsShownOnScreen());
    SaveScreenshot(&dialog, "crop-dialog-background.png");
    dialog.Hide();
}

TEST_F(CropDialogGuiTest, EachKindOfShapeLeavesItsOwnControlsEnabled)
{
    const struct
    {
        const char* shape;
        bool edges, colour, width;
        // forcedWidth is the spin value after the shape is chosen: 3 where the width control stays
        // in use, 1 where the frame drawing takes over.
        int forcedWidth;
    } cases[] = {
        {"", true, true, true, 3},                  // Rechteck: faded edges instead of a shape
        {"ellipse", false, true, true, 3},          // an outline the frame colour draws
        {"welle", false, true, true, 3},            // a drawing that masks with its own outline
        {"rahmen-linie", false, true, false, 1},    // a frame drawing: its own width
        {"rahmen-gold", false, false, false, 1},    // ... in its own colours
    };
    ImageElement* box = AddPicture(wxRect(100, 100, 600, 400));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);
        // Width 3 and the top edge are set first, so each case shows what choosing its shape then
        // overrides.
        ChangeSpin(dialog, CropDialog::ID_FRAME_WIDTH, 3);
        SetCheck(dialog, CropDialog::ID_EDGE_TOP, true);
        // An empty name stands for Rechteck, which carries no shape.
        const Shape* shape = *c.shape ? FindShape(c.shape) : nullptr;
        ASSERT_TRUE(shape || !*c.shape);
        const int entry = ShapeEntry(dialog, shape);
        ASSERT_NE(entry, wxNOT_FOUND);
        ChooseEntry(dialog, CropDialog::ID_SHAPE, entry);
        for (int id = CropDialog::ID_EDGE_LEFT; id <= CropDialog::ID_ALL_EDGES; ++id)
            EXPECT_EQ(Check(dialog, id)->IsEnabled(), c.edges) << id;
        EXPECT_EQ(Tool(dialog, CropDialog::ID_FRAME_COLOUR)->IsEnabled(), c.colour);
        EXPECT_EQ(Spin(dialog, CropDialog::ID_FRAME_WIDTH)->IsEnabled(), c.width);
        EXPECT_EQ(Spin(dialog, CropDialog::ID_FRAME_WIDTH)->GetValue(), c.forcedWidth);
        EXPECT_EQ(dialog.GetCropBox()->GetShape(), shape);
        // A shape and faded edges exclude each other.
        EXPECT_EQ(dialog.GetCropBox()->GetGradient(), shape ? nullptr : FindGradient("t"));
    }
}

TEST_F(CropDialogGuiTest, EdgeBoxesMakeTheGradientKey)
{
    ImageElement* box = AddPicture(wxRect(100, 100, 600, 400));
    CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);
    SetCheck(dialog, CropDialog::ID_EDGE_BOTTOM, true);
    SetCheck(dialog, CropDialog::ID_EDGE_LEFT, true);
    // The key lists edges in the order l, r, t, b: bottom plus left give "lb", whatever order they
    // were checked in.
    EXPECT_EQ(dialog.GetCropBox()->GetGradient(), FindGradient("lb"));
    SetCheck(dialog, CropDialog::ID_ALL_EDGES, true);
    EXPECT_EQ(dialog.GetCropBox()->GetGradient(), FindGradient("lrtb"));
    // Clearing one edge leaves "umlaufend" as it is.
    SetCheck(dialog, CropDialog::ID_EDGE_RIGHT, false);
    // Clearing the right edge leaves l, t and b, hence "ltb".
    EXPECT_EQ(dialog.GetCropBox()->GetGradient(), FindGradient("ltb"));
    EXPECT_TRUE(Check(dialog, CropDialog::ID_ALL_EDGES)->GetValue());
    SetCheck(dialog, CropDialog::ID_ALL_EDGES, false);
    // Unchecking "umlaufend" clears every edge, and with it the gradient.
    EXPECT_EQ(dialog.GetCropBox()->GetGradient(), nullptr);
}

TEST_F(CropDialogGuiTest, ColourEffectValuesAgreeWithPythonsMath)
{
    ImageElement* box = AddPicture(wxRect(100, 100, 600, 400));
    // The controls give the exponent 10^((100 - b)/100) and the amount (c - 100)/200.
    const std::vector<double> controls = {0, 1, 37, 99, 100, 101, 163, 200};
    const std::vector<double> exponents = AskPython("10 ** ((100 - v) / 100)", controls);
    const std::vector<double> amounts = AskPython("(v - 100) / 200", controls);
    ASSERT_EQ(exponents.size(), controls.size());
    ASSERT_EQ(amounts.size(), controls.size());
    {
        CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);
        for (size_t i = 0; i < controls.size(); ++i) {
            ChangeSpin(dialog, CropDialog::ID_BRIGHTNESS, static_cast<int>(controls[i]));
            ChangeSpin(dialog, CropDialog::ID_CONTRAST, static_cast<int>(controls[i]));
            const ColorEffect* effect = dialog.GetCropBox()->GetColorEffect();
            // Brightness goes through a power, so it is compared with a tolerance relative to its
            // size. Contrast is plain arithmetic and must agree to within EXPECT_DOUBLE_EQ's few
            // units in the last place.
            EXPECT_NEAR(ValueOf(effect, "brightness"), exponents[i], 1e-12 * exponents[i]) << controls[i];
            EXPECT_DOUBLE_EQ(ValueOf(effect, "contrast"), amounts[i]) << controls[i];
        }
    }

    // Back from a stored effect: 100 - log10(v) × 100 and v × 200 + 100,
    // rounded half away from zero and held to 0 … 200. An exponent of 0 or
    // less (a broken book; log10 has no value there) reads as 200, where
    // exponents near 0 end.
    const std::vector<double> stored = {1e-9, 0.0316, 0.25, 0.5, 1, 2.5, 3.7, 100, 1e9};
    const std::vector<double> brightness = AskPython(
        "min(200, max(0, math.floor(100 - math.log10(v) * 100 + 0.5)))", stored);
    // Traced: -0.0025 gives 99.5, which rounds half away from zero to 100; 0.4975 gives 199.5,
    // which rounds to 200; -5 gives -900, held to 0; 3 gives 700, held to 200.
    const std::vector<double> amounts2 = {-5, -0.5, -0.1, -0.0025, 0, 0.2, 0.4975, 0.5, 3};
    const std::vector<double> contrast = AskPython(
        "min(200, max(0, math.copysign(math.floor(abs(v * 200 + 100) + 0.5), v * 200 + 100)))", amounts2);
    ASSERT_EQ(brightness.size(), stored.size());
    ASSERT_EQ(contrast.size(), amounts2.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        auto* effect = new ColorEffect;
        effect->AddTransformation(CreateColorTransformationWithValue("brightness", stored[i]));
        effect->AddTransformation(CreateColorTransformationWithValue("contrast", amounts2[i]));
        box->GetImageHolder().SetColorEffect(effect);
        CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);
        EXPECT_EQ(Spin(dialog, CropDialog::ID_BRIGHTNESS)->GetValue(), brightness[i]) << stored[i];
        EXPECT_EQ(Spin(dialog, CropDialog::ID_CONTRAST)->GetValue(), contrast[i]) << amounts2[i];
    }
    // These exponents would give log10 of zero or of a negative number, so they are checked on
    // their own against 200.
    for (double broken : {0.0, -2.0}) {
        auto* effect = new ColorEffect;
        effect->AddTransformation(CreateColorTransformationWithValue("brightness", broken));
        box->GetImageHolder().SetColorEffect(effect);
        CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);
        EXPECT_EQ(Spin(dialog, CropDialog::ID_BRIGHTNESS)->GetValue(), 200) << broken;
    }
}

TEST_F(CropDialogGuiTest, WarningShowsWhenTheCropNoLongerPrintsSharply)
{
    // The warning line stays in the layout; it is hidden by taking the dialog background colour
    // and shown by taking the warning colour.
    const wxColour hidden = FixtureColour("dialogBackground");
    const wxColour shown = FixtureColour("warning");
    ASSERT_NE(hidden, shown);
    // 1200 × 800 pixels print sharply up to 2 dots each.
    {
        // 1200 pixels allow 2 dots each, up to 2400 dots; this box is 2500 wide, so the dialog
        // opens with the warning.
        ImageElement* tooLarge = AddPicture(wxRect(0, 0, 2500, 1600));
        CropDialog dialog(tooLarge, 2, m_style.get(), m_frame, kTitle);
        EXPECT_EQ(Warning(dialog)->GetForegroundColour(), shown);
    }
    // 2000 dots over 1200 pixels are about 1.67 dots each, so the warning starts hidden.
    ImageElement* box = AddPicture(wxRect(0, 0, 2000, 1300));
    CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);
    EXPECT_EQ(Warning(dialog)->GetForegroundColour(), hidden);
    ShowOnScreen(dialog);
    // A quarter turn leaves 800 pixels across the 2000 dots of the box. (No
    // drag can do that: the crop never shrinks below the sharp size.)
    ClickTool(dialog, CropDialog::ID_ROTATE_RIGHT);
    EXPECT_EQ(Warning(dialog)->GetForegroundColour(), shown);
    // Turning resets the crop to the largest one: sharp again.
    ClickTool(dialog, CropDialog::ID_NO_ROTATION);
    EXPECT_EQ(Warning(dialog)->GetForegroundColour(), hidden);
    dialog.Hide();
}

TEST_F(CropDialogGuiTest, OkGivesOneUndoStepThatTheSavedBookKeeps)
{
    ImageElement* box = AddPicture(wxRect(100, 100, 600, 400));
    // This snapshot of the saved book shows that working the dialog and pressing OK changes
    // nothing until the command is submitted.
    const std::string before = Write(TheBook());
    // The chooser lambda stands in for the colour window, so clicking the frame-colour tool picks
    // this colour without user input.
    SetColourChooser([](wxWindow*, const wxColour&) { return wxColour(20, 120, 220); });
    CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);
    RunToOk(dialog, [&] {
        ClickTool(dialog, CropDialog::ID_ROTATE_RIGHT);
        ClickTool(dialog, CropDialog::ID_MIRROR_V);
        ClickTool(dialog, CropDialog::ID_GRAYSCALE);
        ChangeSpin(dialog, CropDialog::ID_BRIGHTNESS, 120);
        ChangeSpin(dialog, CropDialog::ID_CONTRAST, 80);
        ChangeSpin(dialog, CropDialog::ID_OPACITY, 70);
        ChooseEntry(dialog, CropDialog::ID_SHAPE, ShapeEntry(dialog, FindShape("ellipse")));
        ClickTool(dialog, CropDialog::ID_FRAME_COLOUR);
        ChangeSpin(dialog, CropDialog::ID_FRAME_WIDTH, 2);
        dialog.GetCropBox()->SetCrop(100, 300, 600);
    });
    EXPECT_EQ(Write(TheBook()), before);

    Command* command = dialog.CreateCommand(m_document);
    ASSERT_TRUE(command);
    ASSERT_TRUE(History().Submit(command));
    const std::string after = Write(TheBook());
    HeldBook read = Read(after);
    ASSERT_TRUE(read);
    const auto* saved =
        dynamic_cast<ImageElement*>(read->GetRoot().GetPage(1)->GetElement(Root().GetPage(1)->IndexOf(box)));
    ASSERT_TRUE(saved);
    const ImageHolder& holder = saved->GetImageHolder();
    EXPECT_EQ(holder.GetRotation(), FindImageRotation("right"));
    EXPECT_EQ(holder.GetMirror(), FindImageMirror("v"));
    ASSERT_TRUE(holder.GetColorEffect());
    ASSERT_EQ(holder.GetColorEffect()->GetTransformationCount(), 3u);
    EXPECT_EQ(holder.GetColorEffect()->GetTransformation(0)->GetName(), "grayscale");
    // Contrast 80 gives (80 - 100) / 200 = -0.1, and brightness 120 gives 10^((100 - 120) / 100) =
    // 10^-0.2.
    EXPECT_NEAR(ValueOf(holder.GetColorEffect(), "contrast"), -0.1, 1e-6);
    EXPECT_NEAR(ValueOf(holder.GetColorEffect(), "brightness"), std::pow(10.0, -0.2), 1e-6);
    EXPECT_EQ(holder.GetShape(), FindShape("ellipse"));
    // The ellipse excludes faded edges, so no gradient is saved.
    EXPECT_FALSE(holder.GetGradient());
    // Turned, the picture is 800 × 1200: the crop stays inside it.
    EXPECT_EQ(holder.GetCropOffset(), wxPoint(100, 300));
    EXPECT_EQ(holder.GetCropSize().x, 600);
    // 2 mm at 300 dpi is 2 × 300 / 25.4 ≈ 23.6 dots; the check uses MulDivRound for the same sum
    // the saved width must match.
    EXPECT_EQ(saved->GetBorderWidth(), MulDivRound(2, 300, 25.4));
    EXPECT_EQ(saved->GetBorderColour(), wxColour(20, 120, 220));
    EXPECT_EQ(saved->GetOpacity(), 70);
    EXPECT_EQ(saved->GetRect(), wxRect(100, 100, 600, 400));

    // Undo and redo each restore the exact book text, so the whole dialog forms one undo step.
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(Write(TheBook()), before);
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(Write(TheBook()), after);
}

TEST_F(CropDialogGuiTest, TooLargeABoxMayShrinkToItsSharpSize)
{
    // A box 2500 dots wide is over the 2400 that 1200 pixels allow, so making and submitting the
    // command raises a question, answered here with answer.
    for (int answer : {wxID_NO, wxID_YES}) {
        ImageElement* box = AddPicture(wxRect(0, 200, 2500, 1700));
        CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);
        DialogAnswers answers;
        answers.Answer(answer);
        ASSERT_TRUE(History().Submit(dialog.CreateCommand(m_document)));
        if (answer == wxID_NO) {
            // With No the box keeps its size.
            EXPECT_EQ(box->GetSize(), wxSize(2500, 1700));
            continue;
        }
        // With Yes the box narrows until its quality is good again, keeping its top-left corner.
        EXPECT_TRUE(box->IsQualityOk());
        EXPECT_EQ(box->GetPosition(), wxPoint(0, 200));
        EXPECT_LT(box->GetSize().x, 2500);
    }
}

TEST_F(CropDialogGuiTest, CancelledColourChooserKeepsTheFrameColour)
{
    ImageElement* box = AddPicture(wxRect(100, 100, 600, 400));
    box->SetBorderColour(wxColour(1, 2, 3));
    // The chooser checks that it starts from the current frame colour; its invalid wxColour return
    // stands for a cancelled choice.
    SetColourChooser([](wxWindow*, const wxColour& initial) {
        EXPECT_EQ(initial, wxColour(1, 2, 3));
        return wxColour();
    });
    CropDialog dialog(box, 2, m_style.get(), m_frame, kTitle);
    ShowOnScreen(dialog);
    ClickTool(dialog, CropDialog::ID_FRAME_COLOUR);
    dialog.Hide();
    EXPECT_EQ(dialog.GetCropBox()->GetFrameColour(), wxColour(1, 2, 3));
    ASSERT_TRUE(History().Submit(dialog.CreateCommand(m_document)));
    EXPECT_EQ(box->GetBorderColour(), wxColour(1, 2, 3));
}

// Extending the background over an inner spread of the hard cover (margins
// all round) without a shared background: the flag, then the left and the
// right page's share. Opening the dialog again reads the whole crop back,
// and confirming it unchanged, however often, changes no part.
TEST_F(CropDialogGuiTest, ExtendedBackgroundSplitsOverThePagesAndReadsBackUnchanged)
{
    FacingPages* spread = Root().GetSpread(1);
    ASSERT_EQ(spread->GetPageCount(), 2);
    ImageElement* left = SetBackground(spread->GetLeftPage());
    CropDialog dialog(spread, left, 2, m_style.get(), m_frame, kTitle);
    RunToOk(dialog, [&] {
        SetCheck(dialog, CropDialog::ID_EXTEND, true);
        dialog.GetCropBox()->SetCrop(0, 50, 1000);
    });
    EXPECT_EQ(dialog.GetCropBox()->GetCrop().width, 1000);
    Command* command = dialog.CreateCommand(m_document);
    ASSERT_TRUE(dynamic_cast<CompoundCommand*>(command));
    EXPECT_EQ(command->GetName(), wxString::FromUTF8("Hintergrundbild ändern"));
    // The extended background is applied as one compound command of three parts.
    EXPECT_EQ(static_cast<CompoundCommand*>(command)->GetCount(), 3u);
    ASSERT_TRUE(History().Submit(command));

    // A4 pages 2480 wide, margin 59 all round: T = 2 × 2539 = 5078; the left
    // page shows 2598/5078 of 1000, the right one starts at 2480/5078 of it.
    const auto expectParts = [&](const Book& book, int rightOffset) {
        const FacingPages* savedSpread = book.GetRoot().GetSpread(1);
        EXPECT_TRUE(savedSpread->HasCommonBackground());
        const ImageHolder& leftPart = savedSpread->GetLeftPage()->GetBackgroundElement().GetImageHolder();
        const ImageHolder& rightPart = savedSpread->GetRightPage()->GetBackgroundElement().GetImageHolder();
        ASSERT_TRUE(leftPart.GetProxy() && rightPart.GetProxy());
        EXPECT_EQ(leftPart.GetCropOffset(), wxPoint(0, 50));
        // 2598 / 5078 of 1000 is 511.6, which rounds to 512.
        EXPECT_EQ(leftPart.GetCropSize().x, 512);
        EXPECT_EQ(rightPart.GetCropOffset(), wxPoint(rightOffset, 50));
        EXPECT_EQ(rightPart.GetCropSize().x, 512);
    };
    HeldBook read = Read(Write(TheBook()));
    ASSERT_TRUE(read);
    // 2480 / 5078 of 1000 is 488.4, which rounds to 488.
    expectParts(*read, 488);

    // The whole crop comes back within a pixel; from the first confirmation
    // on, the parts stay exactly as they are.
    std::string confirmed;
    for (int confirmation = 0; confirmation < 3; ++confirmation) {
        SCOPED_TRACE(confirmation);
        CropDialog again(spread, &spread->GetRightPage()->GetBackgroundElement(), 2, m_style.get(), m_frame,
                         kTitle);
        EXPECT_TRUE(Check(again, CropDialog::ID_EXTEND)->GetValue());
        EXPECT_EQ(again.GetCropBox()->GetCrop().GetTopLeft(), wxPoint(0, 50));
        // The whole width comes back from two rounded parts, so it may differ from 1000 by one
        // pixel.
        EXPECT_LE(std::abs(again.GetCropBox()->GetCrop().width - 1000), 1);
        ASSERT_TRUE(History().Submit(again.CreateCommand(m_document)));
        const FacingPages& now = *TheBook().GetRoot().GetSpread(1);
        const int rightOffset =
            now.GetRightPage()->GetBackgroundElement().GetImageHolder().GetCropOffset().x;
        // The right page's offset is read back rather than fixed, so the later checks follow
        // whatever the first confirmation settled on.
        EXPECT_LE(std::abs(rightOffset - 488), 1);
        expectParts(TheBook(), rightOffset);
        // The first confirmation may still move a part by a pixel; after that the saved text must
        // stay byte for byte the same.
        if (confirmation == 0)
            confirmed = Write(TheBook());
        else
            EXPECT_EQ(Write(TheBook()), confirmed);
    }

    // Unchecked again: the shared background ends and the other page loses it.
    CropDialog separate(spread, left, 2, m_style.get(), m_frame, kTitle);
    // Unchecking extend in a fresh dialog on the left page ends the shared background; the left
    // keeps its picture, the right loses it.
    SetCheck(separate, CropDialog::ID_EXTEND, false);
    ASSERT_TRUE(History().Submit(separate.CreateCommand(m_document)));
    EXPECT_FALSE(spread->HasCommonBackground());
    EXPECT_TRUE(left->GetImageHolder().GetProxy());
    EXPECT_FALSE(spread->GetRightPage()->GetBackgroundElement().GetImageHolder().GetProxy());
}

TEST_F(CropDialogGuiTest, RemoveTakesTheBackgroundPictureAway)
{
    FacingPages* spread = Root().GetSpread(2);
    ImageElement* right = SetBackground(spread->GetRightPage());
    CropDialog dialog(spread, right, 2, m_style.get(), m_frame, kTitle);
    ShowOnScreen(dialog);
    ClickTool(dialog, CropDialog::ID_REMOVE);
    dialog.Hide();
    // After its click the remove tool stays selected, and that selection is what the command acts
    // on.
    EXPECT_TRUE(Tool(dialog, CropDialog::ID_REMOVE)->IsSelected());
    ASSERT_TRUE(History().Submit(dialog.CreateCommand(m_document)));
    EXPECT_FALSE(right->GetImageHolder().GetProxy());
    // Undo restores the picture that remove took away.
    ASSERT_TRUE(History().Undo());
    EXPECT_TRUE(right->GetImageHolder().GetProxy());
}

// A book file may hold values no control can show: they are held to the
// controls' ranges and to the picture, and names nobody knows read as none.
TEST_F(CropDialogGuiTest, BrokenValuesOfABookFileAreHeldToTheControls)
{
    ImageElement* box = AddPicture(wxRect(100, 100, 600, 400));
    box->GetImageHolder().SetCropOffset(wxPoint(10, 10));
    // A crop of height 0 is written into the book before its attributes are broken further.
    box->GetImageHolder().SetCropSize(wxSize(300, 0));
    std::string bytes = Write(TheBook());
    const struct
    {
        const char* attribute;
        const char* value;
    } broken[] = {
        {"effect", "brightness(0),contrast(5000000)"}, {"shape", "kein-solcher-umriss"},
        {"gradient", "xyz"},                             {"offsetX", "99999"},
        {"offsetY", "-40"},                              {"width", "50000"},
    };
    // Only the photo's box is changed.
    const size_t photo = bytes.find("foto.jpg");
    ASSERT_NE(photo, std::string::npos);
    // The tag runs from the last "<ImageElement" before the photo's name to the next '>', so other
    // elements in the book stay untouched.
    const size_t begin = bytes.rfind("<ImageElement", photo);
    const size_t end = bytes.find('>', photo);
    std::string tag = bytes.substr(begin, end - begin);
    for (const auto& b : broken) {
        // The leading space makes the pattern match only a whole attribute name, not one that ends
        // in the same letters.
        const std::regex attribute(std::string(" ") + b.attribute + "=\"[^\"]*\"");
        // Each attribute must already be in the tag, so every replacement really changes the file.
        ASSERT_TRUE(std::regex_search(tag, attribute)) << b.attribute;
        tag = std::regex_replace(tag, attribute, std::string(" ") + b.attribute + "=\"" + b.value + "\"");
    }
    bytes.replace(begin, end - begin, tag);
    HeldBook read = Read(bytes);
    ASSERT_TRUE(read);
    auto* loaded =
        dynamic_cast<ImageElement*>(read->GetRoot().GetPage(1)->GetElement(Root().GetPage(1)->IndexOf(box)));
    ASSERT_TRUE(loaded);
    CropDialog dialog(loaded, 2, m_style.get(), m_frame, kTitle);
    // brightness(0) has no logarithm and reads as 200; a contrast of 5000000 is held to 200.
    EXPECT_EQ(Spin(dialog, CropDialog::ID_BRIGHTNESS)->GetValue(), 200);
    EXPECT_EQ(Spin(dialog, CropDialog::ID_CONTRAST)->GetValue(), 200);
    // The unknown shape and gradient names read as none: Rechteck, and no edge boxes checked.
    EXPECT_EQ(Shapes(dialog)->GetValue(), "Rechteck");
    for (int id = CropDialog::ID_EDGE_LEFT; id <= CropDialog::ID_ALL_EDGES; ++id)
        EXPECT_FALSE(Check(dialog, id)->GetValue()) << id;
    // The widest crop of the box's 3:2 inside 1200 × 800, at the picture's corner.
    EXPECT_EQ(dialog.GetCropBox()->GetCrop(), wxRect(0, 0, 1200, 800));
}
