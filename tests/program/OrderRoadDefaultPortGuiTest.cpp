// The whole road of an order in the real program, on the demo tenant with its
// web-service stand-in and the upload servers where its upload way points: a
// new photo book through the wizard, a text box and a picture placed with the
// tools, saved, closed and opened again, ordered through the five pages with
// the customer data typed in, and sent by upload. The set arrives intact on
// the servers, the cart is empty afterwards and no temporary file of the
// order stays.
#include "ProgramHarness.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/panels/PageEditor.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/document/BookDataObject.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "catalogue/CustomerData.h"
#include "catalogue/UserPrefs.h"
#include "controls/CustomButton.h"
#include "dialogs/MainDialog.h"
#include "editor/views/BookView.h"
#include "order/CouponDialog.h"
#include "order/CustomerDataDialog.h"
#include "order/PaymentDialog.h"
#include "order/ShoppingCartDialog.h"
#include "order/export/ExportDialog.h"
#include "render/ImageProxy.h"
#include "render/RotatedImageProxy.h"
#include "wizard/TemplateSelectDialog.h"
#include "wizard/WelcomeDialog.h"
#include "wizard/setup/ChoiceColumn.h"
#include "wizard/setup/NewBookDialog.h"
#include "wizard/setup/PricedCountList.h"

#include "../dialogs/DialogDriving.h"
#include "../order/OrderPageDriving.h"
#include "support/DemoUploadServers.h"
#include "support/FreshProcess.h"
#include "support/OrderFileSet.h"
#include "support/OrderPackage.h"
#include "support/PictureFixtures.h"
#include "support/PrivateTempFiles.h"
#include "support/windows/BoxAnswers.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
// The page designer's canvas is at least this high before boxes go in.
constexpr int kCanvasHeight = 400;
// The canvas is probed for a box in steps of this many pixels.
constexpr int kProbeStep = 8;
// The page designer's tools for a new text box and a new image box.
constexpr int kTextBoxTool = 6600;
constexpr int kImageBoxTool = 6599;
// The payment page's choice of payment in advance.
constexpr int kPrepayment = 6404;
// The billing address's fields on the customer-data page.
enum { kFirstName = 6209, kLastName = 6210, kStreet = 6212, kHouseNumber = 6213, kZip = 6214, kCity = 6215,
       kTelephone = 6217, kEMail = 6219 };

// A click on the button, as the button reports it.
bool PressButton(CustomButton* button)
{
    if (!button || !button->IsEnabled())
        return false;
    wxCommandEvent click(wxEVT_BUTTON, button->m_commandId);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    return true;
}

// The same for the visible dialog button of the id.
bool PressDialogButton(wxWindow& page, int id)
{
    return PressButton(dynamic_cast<CustomButton*>(page.FindWindow(id + kVisibleButtonOffset)));
}

CustomButton* FirstShown(const ChoiceColumn& column)
{
    for (CustomButton* button : column.GetButtons())
        if (button->IsShown())
            return button;
    return nullptr;
}

// The boxes of one page after the page's name: "text" for a text box, the
// picture's name for an image box (a saved book keeps its own copy).
void AddBoxes(const BookPage* page, const std::string& name, std::vector<std::string>& boxes)
{
    for (size_t j = 0; page && j < page->GetElementCount(); ++j) {
        const Element* box = page->GetElement(j);
        if (dynamic_cast<const TextElement*>(box)) {
            boxes.push_back(name + " text");
        } else if (const auto* image = dynamic_cast<const ImageElement*>(box)) {
            RotatedImageProxy* picture = image->GetImageHolder().GetProxy();
            const wxString file = picture ? wxFileName(picture->GetFileName()).GetFullName() : wxString("-");
            boxes.push_back(name + " image " + file.utf8_string());
        }
    }
}

// The boxes of a book, the cover's pages first.
std::vector<std::string> Content(const Book& book)
{
    std::vector<std::string> boxes;
    const BookRoot& root = book.GetRoot();
    for (unsigned i = 0; i < root.GetCoverPageCount(); ++i)
        AddBoxes(root.GetCoverPage(i), "cover " + std::to_string(i), boxes);
    for (unsigned i = 0; i < root.GetPageCount(); ++i)
        AddBoxes(root.GetPage(i), "page " + std::to_string(i), boxes);
    return boxes;
}

MainWindow* Window(Application& application)
{
    return dynamic_cast<MainWindow*>(application.GetMainWindow());
}

BookDocument* Document(Application& application)
{
    MainWindow* window = Window(application);
    return window ? window->GetCurrentDocument() : nullptr;
}

// The road as a sequence of steps, each run by the harness's step until it
// says it is through; what the steps saw is kept for the checks.
class OrderRoad
{
public:
    static constexpr size_t kStepCount = 15;

    OrderRoad(const ProgramHarness& harness, BoxAnswers& boxes) : m_boxes(boxes)
    {
        m_bookPath = harness.DocumentPath("urlaub.lv");
        m_picturePath = harness.DocumentPath("strand.jpg");
    }

    // The harness's step: true once the road is through or has failed.
    bool Step(Application& application)
    {
        using StepFunction = bool (OrderRoad::*)(Application&);
        static const StepFunction steps[] = {
            &OrderRoad::ChooseThePhotoBook, &OrderRoad::SetUpTheBook,        &OrderRoad::TakeNoTemplate,
            &OrderRoad::PlaceAnImageBox,    &OrderRoad::DropThePicture,      &OrderRoad::PlaceATextBox,
            &OrderRoad::SaveTheBook,        &OrderRoad::CloseAndOpenAgain,   &OrderRoad::StartTheOrder,
            &OrderRoad::LeaveTheCart,       &OrderRoad::TypeTheCustomerData, &OrderRoad::ChooseThePayment,
            &OrderRoad::LeaveTheSummary,    &OrderRoad::UploadTheOrder,      &OrderRoad::WaitForTheOrderEnd,
        };
        static_assert(std::size(steps) == kStepCount);
        if (testing::Test::HasFatalFailure() || m_step >= std::size(steps))
            return true;
        if ((this->*steps[m_step])(application)) {
            ++m_step;
            m_turns = 0;
        }
        return m_step >= std::size(steps);
    }

    size_t StepsDone() const { return m_step; }
    const wxString& BaseName() const { return m_baseName; }
    const std::vector<std::string>& SavedContent() const { return m_saved; }
    const std::vector<std::string>& OpenedContent() const { return m_opened; }
    const wxArrayString& CartAfterwards() const { return m_cartAfterwards; }
    // The customer data the program keeps after the order.
    const wxString& KeptLastName() const { return m_keptLastName; }
    const std::vector<std::string>& TemporaryFilesAfterwards() const { return m_temporaryAfterwards; }

private:
    // The picture is written once the program has its picture handlers.
    bool ChooseThePhotoBook(Application&)
    {
        if (!wxFileExists(m_picturePath)) {
            EXPECT_TRUE(PictureFixtures::SavePatternJpeg(m_picturePath, wxSize(1200, 900), 7));
        }
        return ProgramHarness::FindWindow(WelcomeDialog::ID_BOOK) && ProgramHarness::Press(WelcomeDialog::ID_BOOK);
    }

    // Binding, size and own design with the first offered page count.
    bool SetUpTheBook(Application&)
    {
        MainDialog* wizard = ProgramHarness::RunningDialog("Neu", m_turns);
        auto* page = wizard ? dynamic_cast<NewBookDialog*>(wizard->GetCurrentPage()) : nullptr;
        if (!page)
            return false;
        EXPECT_TRUE(PressButton(FirstShown(*page->GetBindingList())));
        EXPECT_TRUE(PressButton(FirstShown(*page->GetSizeList())));
        EXPECT_TRUE(PressButton(dynamic_cast<CustomButton*>(page->FindWindow(NewBookDialog::ID_OWN_DESIGN))));
        EXPECT_TRUE(PressButton(FirstShown(*page->GetPageCountList())));
        return PressDialogButton(*page, wxID_OK);
    }

    // The empty book: no template chosen.
    bool TakeNoTemplate(Application&)
    {
        MainDialog* wizard = ProgramHarness::RunningDialog("Neu", m_turns);
        auto* page = wizard ? dynamic_cast<TemplateSelectDialog*>(wizard->GetCurrentPage()) : nullptr;
        return page && PressDialogButton(*page, wxID_OK);
    }

    PageEditor* Canvas(Application& application) const
    {
        MainWindow* window = Window(application);
        BookView* view = window ? window->GetCurrentView() : nullptr;
        return view ? dynamic_cast<PageEditor*>(view->GetHost()) : nullptr;
    }

    // A point on the left-hand page of the shown spread (the unit's first
    // page, which takes new boxes), at a fraction of the canvas's height.
    static wxPoint OnThePage(const PageEditor& canvas, double height)
    {
        const wxSize size = canvas.GetClientSize();
        return wxPoint(size.x / 4, static_cast<int>(size.y * height));
    }

    // The tool's button, then a click where the box goes.
    bool PlaceWithTool(Application& application, int tool, double height)
    {
        PageEditor* canvas = Canvas(application);
        if (!canvas || !canvas->IsShownOnScreen() || !Document(application))
            return false;
        // The window at a size a user works at; the canvas follows it.
        if (canvas->GetClientSize().y < kCanvasHeight) {
            Window(application)->SetSize(1240, 1000);
            m_turns = 0;
            return false;
        }
        // The view lays its spread out anew when it paints.
        if (++m_turns <= ProgramHarness::kTurnsBeforeActing) {
            canvas->Refresh();
            return false;
        }
        // The tool row of the page designer that shows the canvas.
        wxWindow* button = nullptr;
        for (wxWindow* parent = canvas->GetParent(); parent && !button; parent = parent->GetParent())
            button = parent->FindWindow(tool);
        EXPECT_TRUE(button) << tool;
        if (!button)
            return true;
        wxCommandEvent click(wxEVT_BUTTON, tool);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        SendClick(canvas, OnThePage(*canvas, height));
        return true;
    }

    bool PlaceATextBox(Application& application) { return PlaceWithTool(application, kTextBoxTool, 0.4); }

    bool PlaceAnImageBox(Application& application) { return PlaceWithTool(application, kImageBoxTool, 0.6); }

    // The picture dropped onto the image box as from the picker, once the
    // canvas has shown the box (hits go by where the view last drew it).
    bool DropThePicture(Application& application)
    {
        PageEditor* canvas = Canvas(application);
        if (!canvas)
            return false;
        if (++m_turns <= ProgramHarness::kTurnsBeforeActing) {
            canvas->Refresh();
            return false;
        }
        BookDataObject picture;
        picture.SetData(BookDataObject::kPictureFile, m_picturePath);
        EXPECT_EQ(canvas->GetView()->OnDropData(&picture, ImageBoxOn(*canvas), wxDragCopy), wxDragCopy);
        return true;
    }

    // Where the image box shows on the canvas, the only box of the page so
    // far: the first point, in steps of a few pixels, whose hint is no
    // page's.
    static wxPoint ImageBoxOn(PageEditor& canvas)
    {
        const wxString pageHint = wxString::FromUTF8(
            "Ziehen Sie ein Bild auf diese Seite, um einen Hintergrund einzurichten oder doppelklicken Sie, um die "
            "Hintergrundfarbe zu ändern.");
        const wxSize size = canvas.GetClientSize();
        for (int y = 0; y < size.y; y += kProbeStep) {
            for (int x = 0; x < size.x; x += kProbeStep) {
                const wxPoint point = canvas.ToVirtual(wxPoint(x, y));
                const wxString hint = canvas.GetView()->GetHintText(point);
                if (!hint.empty() && hint != pageHint)
                    return point;
            }
        }
        ADD_FAILURE() << "no image box shows";
        return wxPoint();
    }

    // Saved under a name of the user's choosing.
    bool SaveTheBook(Application& application)
    {
        BookDocument* document = Document(application);
        m_saved = Content(*document->GetBook());
        m_boxes.Choose(m_bookPath);
        wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
        Window(application)->GetDocumentManager()->ProcessEvent(save);
        EXPECT_FALSE(document->IsModified());
        EXPECT_TRUE(wxFileExists(m_bookPath));
        return true;
    }

    bool CloseAndOpenAgain(Application& application)
    {
        wxDocManager* manager = Window(application)->GetDocumentManager();
        wxCommandEvent close(wxEVT_MENU, wxID_CLOSE);
        manager->ProcessEvent(close);
        EXPECT_EQ(Document(application), nullptr);
        m_boxes.Choose(m_bookPath);
        wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
        manager->ProcessEvent(open);
        BookDocument* document = Document(application);
        EXPECT_TRUE(document);
        if (document) {
            EXPECT_EQ(document->GetFilename(), m_bookPath);
            m_opened = Content(*document->GetBook());
        }
        return true;
    }

    // The order button; the order dialog runs from the main loop, where the
    // steps go on inside it.
    bool StartTheOrder(Application& application)
    {
        wxQueueEvent(Window(application), new wxCommandEvent(wxEVT_BUTTON, MainWindow::ID_ORDER));
        return true;
    }

    template <class Page>
    Page* OrderPage()
    {
        MainDialog* dialog = ProgramHarness::RunningDialog("Warenkorb", m_turns);
        return dialog ? dynamic_cast<Page*>(dialog->GetCurrentPage()) : nullptr;
    }

    // Most pages of the book are empty: the customer orders it as it is.
    bool LeaveTheCart(Application&)
    {
        auto* page = OrderPage<ShoppingCartDialog>();
        if (!page)
            return false;
        m_boxes.Answer(wxID_NO);
        return PressDialogButton(*page, wxID_FORWARD);
    }

    // A billing address in Germany, typed in; the delivery goes there.
    bool TypeTheCustomerData(Application&)
    {
        auto* page = OrderPage<CustomerDataDialog>();
        if (!page)
            return false;
        const std::pair<int, const char*> fields[] = {
            {kFirstName, "Erika"}, {kLastName, "Mustermann"},     {kStreet, "Heidestraße"},
            {kHouseNumber, "17"},  {kZip, "51147"},               {kCity, "Köln"},
            {kTelephone, "0221 123456"}, {kEMail, "erika@example.com"},
        };
        for (const auto& [id, text] : fields) {
            auto* field = dynamic_cast<wxTextCtrl*>(page->FindWindow(id));
            EXPECT_TRUE(field) << id;
            if (field)
                field->ChangeValue(wxString::FromUTF8(text));
        }
        return PressDialogButton(*page, wxID_FORWARD);
    }

    // Payment in advance, which asks for no bank data.
    bool ChooseThePayment(Application&)
    {
        auto* page = OrderPage<PaymentDialog>();
        if (!page)
            return false;
        ClickRadio(*page, kPrepayment);
        return PressDialogButton(*page, wxID_FORWARD);
    }

    bool LeaveTheSummary(Application&)
    {
        auto* page = OrderPage<CouponDialog>();
        return page && PressDialogButton(*page, wxID_FORWARD);
    }

    bool UploadTheOrder(Application&)
    {
        auto* page = OrderPage<ExportDialog>();
        if (!page)
            return false;
        m_export = page;
        m_boxes.Answer(wxID_OK);
        ClickRadio(*page, ExportDialog::ID_UPLOAD);
        return PressDialogButton(*page, wxID_FORWARD);
    }

    // The order dialog has ended: what the cart and the temporary folder hold.
    bool WaitForTheOrderEnd(Application& application)
    {
        for (wxWindow* top : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<MainDialog*>(top);
            if (dialog && dialog->GetTitle() == "Warenkorb") {
                if (dialog->IsModal())
                    m_baseName = m_export->GetBaseName();
                return false;
            }
        }
        m_cartAfterwards = application.GetUserPrefs()->GetCartFiles();
        m_keptLastName = application.GetUserPrefs()->GetCustomerData().GetBillingAddress().GetLastname();
        m_temporaryAfterwards = PrivateTempFiles();
        return true;
    }

    BoxAnswers& m_boxes;
    wxString m_bookPath;
    wxString m_picturePath;
    size_t m_step = 0;
    int m_turns = 0;
    ExportDialog* m_export = nullptr;
    wxString m_baseName;
    std::vector<std::string> m_saved;
    std::vector<std::string> m_opened;
    wxArrayString m_cartAfterwards;
    wxString m_keptLastName;
    std::vector<std::string> m_temporaryAfterwards;
};

// The package's "book.dat" names only pictures the package holds, the
// placed one among them.
void ExpectPackageHoldsItsPictures(const wxString& path)
{
    const Package package = ReadPackage(path);
    ASSERT_TRUE(package.readable) << path;
    const std::vector<std::string> names = package.Names();
    EXPECT_FALSE(package.references.empty());
    for (const std::string& reference : package.references)
        EXPECT_NE(std::find(names.begin(), names.end(), reference), names.end()) << reference;
}

bool NewBookGoesAllTheWayToTheServers()
{
    ProgramHarness harness;
    const DemoServers servers;
    if (!harness.IsReady() || !harness.WritePreferences({}, true) || !servers.ftp.IsRunning() ||
        !servers.ssh.IsRunning() || !servers.web.IsRunning() ||
        !wxFileName::Mkdir(servers.OrdersFolder(), 0755, wxPATH_MKDIR_FULL))
        return false;
    BoxAnswers boxes;
    OrderRoad road(harness, boxes);
    const bool started = harness.Run({}, [&](Application& application) { return road.Step(application); });
    EXPECT_TRUE(started);
    EXPECT_EQ(road.StepsDone(), OrderRoad::kStepCount) << "the road stopped there";

    // The tools put new boxes onto the first page of the shown spread: the
    // back of the cover.
    const std::vector<std::string> expected = {"cover 1 image strand.jpg", "cover 1 text"};
    EXPECT_EQ(road.SavedContent(), expected);
    EXPECT_EQ(road.OpenedContent(), road.SavedContent());

    // The question about the empty pages, then the tenant's thanks.
    EXPECT_EQ(boxes.boxes.size(), 2u);
    if (boxes.boxes.size() == 2) {
        EXPECT_TRUE(boxes.boxes[0].message.StartsWith(wxString::FromUTF8("Es sind nicht alle Seiten gefüllt."))) << boxes.boxes[0].message;
        EXPECT_EQ(boxes.boxes[1].message, "Vielen Dank! Ihre Bestellung ist bei uns angekommen.");
    }
    const wxString base = road.BaseName();
    if (base.empty()) {
        ADD_FAILURE() << "the export never named its files";
        return !testing::Test::HasFailure();
    }
    ExpectOrderFileSet(
        base, 1, [&](const wxString& name) { return servers.ArrivedPath(name); }, servers.Arrived(base));
    ExpectPackageHoldsItsPictures(servers.ArrivedPath(base + "-1.dat"));
    EXPECT_TRUE(road.CartAfterwards().empty());
    EXPECT_EQ(road.KeptLastName(), "Mustermann");
    EXPECT_TRUE(road.TemporaryFilesAfterwards().empty());
    return !testing::Test::HasFailure();
}
}

TEST(OrderRoadGuiTest, NewBookGoesAllTheWayToTheServers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the upload servers listen on ports 21, 22 and 80, which only root may bind";
    EXPECT_IN_FRESH_PROCESS(NewBookGoesAllTheWayToTheServers());
}
