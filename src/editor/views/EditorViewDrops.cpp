// The hover hints and what the pickers drop onto the unit: pictures,
// content layouts, catalogue backgrounds and design-template backgrounds.
#include "editor/views/EditorView.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/document/BookDataObject.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/PrintableArea.h"
#include "catalogue/PageLayout.h"
#include "editor/BookEditor.h"
#include "editor/EditorMessages.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "render/BuiltinObjects.h"
#include "render/RotatedImageProxy.h"

#include <algorithm>

namespace {

// Hover hints chosen by TextBoxHint, ImageBoxHint and PageHint; the warnings further down are
// raised by the drop handlers.
const char* const kEmptyTextBox = "Doppelklicken Sie, um Text einzufügen.";
const char* const kEditText = "Doppelklicken Sie, um den Text zu bearbeiten.";
const char* const kTextTooLong =
    "Der Text paßt nicht in die Box. Bitte vergrößern Sie die Box oder kürzen Sie den Text.";
const char* const kEmptyImageBox =
    "Wählen Sie auf der linken Seite ein Bild aus und ziehen Sie es auf diese Bildbox.";
const char* const kEditPicture = "Doppelklicken Sie, um das Bild zu bearbeiten.";
const char* const kUseAsBackground =
    "Sie können Ihre Fotos auch als Hintergrund auf die Seite ziehen, um einen Hintergrund einzurichten.";
const char* const kLowQuality =
    "Das Bild hat nicht die nötige Qualität für den Druck. Bitte verkleinern Sie die Box.";
const char* const kEmptyPage = "Ziehen Sie ein Bild auf diese Seite, um einen Hintergrund einzurichten oder "
                               "doppelklicken Sie, um die Hintergrundfarbe zu ändern.";
const char* const kLockedPage = "Diese Seite können Sie nicht gestalten.";

// The two %u are filled with the smallest width and height that DropBackgroundPicture accepts.
const char* const kResolutionWarning = "Das gewählte Bild hat nicht die erforderliche Auflösung.\nBitte wählen "
                                       "Sie ein Bild, das mindestens %u Pixel breit und %u Pixel hoch ist.";
const char* const kNoBackgrounds = "Bei der gewählten Bindung können Sie keine Hintergründe verwenden.";
const char* const kNoPicturesOnTexts = "Sie können Bilder nicht auf Textboxen ziehen.";
const char* const kNoLayoutsOnBoxes = "Sie können Layouts nicht auf Bild- oder Textboxen ziehen.";
const char* const kLayoutNotApplicable = "Das Layout kann auf diese Seite nicht angewendet werden.";
const char* const kLayoutLosesContent = "Das neue Layout enthält nicht genug Boxen, um alle Ihre Eingaben aus dem "
                                        "aktuellen Layout zu übernehmen. Möchten Sie das neue Layout trotzdem "
                                        "anwenden?";
const char* const kNoBackgroundsOnBoxes = "Sie können Hintergründe nicht auf Bild- oder Textboxen ziehen.";
const char* const kTextsOnTextBoxesOnly = "Sie können Texte nur auf Textboxen ziehen.";

// The page kinds of the front and back cover, and the range bits of left
// and right pages.
constexpr int kFrontCover = 5;
constexpr int kBackCover = 6;
// Tested with FrameSet::Allows in DropLayout to tell whether a cover layout is one made for
// ordinary pages.
constexpr int kLeftPages = 4;
constexpr int kRightPages = 8;

// The literals hold non-ASCII letters, so they are converted as UTF-8 rather than in the local
// encoding.
wxString Text(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// The page size less its side margins.
wxSize InnerPageSize(const ElementContainer& page)
{
    // Example: a page 2100 wide with left and right margins of 150 gives an inner width of 1800.
    const Quadruple margins = page.GetMargins();
    return page.GetSize() - wxSize(margins.left + margins.right, margins.top + margins.bottom);
}

// Checks run in order: empty box, insufficient print quality, a box larger than the page's inner
// area, then the edit hint.
wxString ImageBoxHint(const ImageElement& box, bool withDoubleClickHints)
{
    if (box.IsEmpty())
        return Text(kEmptyImageBox);
    if (!box.IsQualityOk())
        return Text(kLowQuality);
    const ElementContainer* page = box.GetOwner();
    const wxSize inner = page ? InnerPageSize(*page) : wxSize();
    const wxSize size = box.GetSize();
    // Both sides must exceed the inner size: with inner 1800 x 2600, a box of 1900 x 2700 gets the
    // background hint, one of 1900 x 2500 does not; a box without an owner page never does.
    if (page && size.x > inner.x && size.y > inner.y)
        return Text(kUseAsBackground);
    // With double-click hints switched off, a box without problems shows no hint at all.
    return withDoubleClickHints ? Text(kEditPicture) : wxString();
}

wxString TextBoxHint(const TextElement& box, bool withDoubleClickHints)
{
    if (box.IsEmpty())
        return Text(kEmptyTextBox);
    if (!box.IsQualityOk())
        return Text(kTextTooLong);
    return withDoubleClickHints ? Text(kEditText) : wxString();
}

wxString PageHint(const BookPage& page, bool withDoubleClickHints)
{
    // A page that shows a background picture gets the edit hint; only a page without one is told
    // apart by whether it is editable.
    if (!page.GetBackgroundElement().IsEmpty())
        return withDoubleClickHints ? Text(kEditPicture) : wxString();
    return Text(page.IsEditable() ? kEmptyPage : kLockedPage);
}

} // namespace

BookNode* EditorView::NodeForPointer(const wxPoint& mapped)
{
    // A handle of the single selected box counts as that box even where the hit test would find a
    // different node under the pointer.
    Element* single = GetSingleSelected();
    if (single && HitTestHandles(*single, mapped) != kNoHandle)
        return single;
    return GetUnit()->HitTest(mapped);
}

wxString EditorView::GetHintText(const wxPoint& point)
{
    if (!m_stack || !GetUnit())
        return wxString();
    // Stale selections are dropped before GetSingleSelected is read in NodeForPointer.
    GetEditor()->DropStaleSelection();
    return GetHintFor(NodeForPointer(m_stack->MapPoint(point)));
}

wxString EditorView::GetHintFor(BookNode* node) const
{
    if (const auto* text = dynamic_cast<TextElement*>(node))
        return TextBoxHint(*text, m_showDoubleClickHints);
    if (const auto* image = dynamic_cast<ImageElement*>(node))
        return ImageBoxHint(*image, m_showDoubleClickHints);
    if (const auto* page = dynamic_cast<BookPage*>(node))
        return PageHint(*page, m_showDoubleClickHints);
    // Nodes other than text boxes, image boxes and book pages, a spine for example, show no hint.
    return wxString();
}

wxDragResult EditorView::OnDragOver(BookDataObject*, const wxPoint& point, wxDragResult)
{
    PrintableArea* unit = GetUnit();
    if (!m_stack || !unit)
        return wxDragNone;
    // Any node under the pointer accepts the drag as a copy whatever the data is; refusals and
    // their warnings come only on the drop.
    return unit->HitTest(m_stack->MapPoint(point)) ? wxDragCopy : wxDragNone;
}

wxDragResult EditorView::OnDropData(BookDataObject* data, const wxPoint& point, wxDragResult)
{
    if (!m_stack || !GetUnit() || !data)
        return wxDragNone;
    // The text carries a file path or a layout or background name, depending on the data kind.
    const wxString text = data->GetText();
    switch (data->GetKind()) {
    case BookDataObject::kPictureFile:
        return DropImage(point, text);
    case BookDataObject::kContentLayout:
        return DropLayout(point, text);
    case BookDataObject::kLayoutBackground:
        return DropBackground(point, text);
    case BookDataObject::kTemplateBackground:
        return DropTemplateBackground(point, text);
    default:
        return wxDragNone;
    }
}

// Returns a proxy holding one reference that the caller must DecRef after handing it on, or null
// for an empty path, a missing book or factory, or a file that is not a readable picture.
RotatedImageProxy* EditorView::CreatePicture(const wxString& path, bool turnWithUnit)
{
    Book* book = GetEditor()->GetDocument()->GetBook();
    if (path.empty() || !book || !book->GetImageProxyFactory())
        return nullptr;
    ImageProxy* file = book->CreateImageProxy(path, path);
    if (!file)
        return nullptr;
    auto* picture = new RotatedImageProxy(file);
    // Reading the size reads the picture: only then does the proxy know
    // whether the file is one.
    if (picture->GetSize().x <= 0 || !picture->IsOk()) {
        // The failed proxy's reference is given back so that it is released.
        picture->DecRef();
        return nullptr;
    }
    // Only backgrounds pass turnWithUnit; they are mirrored in both axes while the stack is
    // rotated, pictures put into boxes never are.
    if (turnWithUnit && m_stack->IsRotated())
        picture->SetMirror(FindImageMirror("both"));
    return picture;
}

wxDragResult EditorView::DropImage(const wxPoint& point, const wxString& path)
{
    if (!m_stack || !GetUnit())
        return wxDragNone;
    BookNode* node = GetUnit()->HitTest(m_stack->MapPoint(point));
    // An image box takes the picture itself, a book page takes it as background, and any other
    // node, such as a text box, is refused with a warning.
    if (auto* box = dynamic_cast<ImageElement*>(node)) {
        RotatedImageProxy* picture = CreatePicture(path, false);
        if (!picture)
            return wxDragNone;
        GetEditor()->SetElementImage(box, picture);
        // The reference from CreatePicture is given back once the editor has been handed the
        // picture.
        picture->DecRef();
        return wxDragCopy;
    }
    auto* page = dynamic_cast<BookPage*>(node);
    if (!page) {
        ShowEditorWarning(Text(kNoPicturesOnTexts));
        return wxDragNone;
    }
    if (!page->AllowsBackground()) {
        ShowEditorWarning(Text(kNoBackgrounds));
        return wxDragNone;
    }
    return DropBackgroundPicture(*page, path);
}

wxDragResult EditorView::DropBackgroundPicture(ElementContainer& page, const wxString& path)
{
    RotatedImageProxy* picture = CreatePicture(path, true);
    if (!picture)
        return wxDragNone;
    const ImageElement& background = page.GetBackgroundElement();
    wxDragResult result = wxDragNone;
    // The border width is passed along, so a frame around the background counts against the
    // picture's resolution.
    if (background.HasSufficientResolution(picture->GetSize(), background.GetBorderWidth())) {
        GetEditor()->SetBackgroundImage(&page, picture);
        result = wxDragCopy;
    } else {
        // The picture must stay strictly above inner size / maxScaling: name
        // the smallest size that passes, not one that is refused again.
        const unsigned maxScaling = std::max(1ul, page.GetRoot().GetPageLayout().GetMaxScaling());
        const wxSize inner = background.GetInnerSize();
        ShowEditorWarning(wxString::Format(Text(kResolutionWarning), unsigned(inner.x) / maxScaling + 1,
                                           unsigned(inner.y) / maxScaling + 1));
    }
    picture->DecRef();
    return result;
}

wxDragResult EditorView::DropLayout(const wxPoint& point, const wxString& name)
{
    PrintableArea* unit = GetUnit();
    if (!m_stack || !unit || !unit->GetFirstPage())
        return wxDragNone;
    // The target page comes from GetContainerAt rather than a hit test, so a drop onto a box finds
    // no BookPage and is refused.
    auto* page = dynamic_cast<BookPage*>(GetContainerAt(m_stack->MapPoint(point)));
    if (!page) {
        ShowEditorWarning(Text(kNoLayoutsOnBoxes));
        return wxDragNone;
    }
    const PageLayout& layout = page->GetRoot().GetPageLayout();
    const ContentLayout* content = layout.FindContentLayout(name);
    // Each content layout holds frame sets for different page ranges; the page's range flags pick
    // one, and a missing layout or frame set refuses the drop.
    const FrameSet* frames = content ? content->FindFrameSet(page->GetRangeFlags()) : nullptr;
    if (!frames) {
        ShowEditorWarning(Text(kLayoutNotApplicable));
        return wxDragNone;
    }
    std::vector<Element*> boxes;
    // CollectElements fills boxes with the page's current boxes and returns the page's offset,
    // which ApplyLayout needs.
    const wxPoint offset = CollectElements(page, boxes);
    // The question is asked only when the new frames cannot take all current content; answering no
    // leaves the page untouched.
    if (BookEditor::WouldLoseContent(boxes, *frames) && !AskEditorQuestion(Text(kLayoutLosesContent)))
        return wxDragNone;
    double scaleX = 1.0;
    double scaleY = 1.0;
    const int kind = page->GetPageKind();
    // A cover given a layout made for left or right pages is scaled to its own size: a cover 4200
    // wide with a layout page 2100 wide gives scaleX 2.0.
    if ((kind == kFrontCover || kind == kBackCover) && (frames->Allows(kLeftPages) || frames->Allows(kRightPages))) {
        scaleX = double(page->GetSize().x) / layout.GetPageSize().x;
        scaleY = double(page->GetSize().y) / layout.GetPageSize().y;
    }
    // The selection is emptied before ApplyLayout so it cannot keep pointing at boxes the new
    // layout replaces.
    GetEditor()->GetSelection().clear();
    GetEditor()->ApplyLayout(unit->GetFirstPage(), offset, boxes, *frames, scaleX, scaleY);
    return wxDragCopy;
}

// The refusal text is the caller's message for a drop onto something that is not a page; a page
// that allows no background gets the shared warning.
ElementContainer* EditorView::BackgroundDropTarget(const wxPoint& mapped, const char* refusal)
{
    auto* page = dynamic_cast<BookPage*>(GetUnit()->HitTest(mapped));
    if (!page) {
        ShowEditorWarning(Text(refusal));
        return nullptr;
    }
    if (!page->AllowsBackground()) {
        ShowEditorWarning(Text(kNoBackgrounds));
        return nullptr;
    }
    return page;
}

wxDragResult EditorView::DropBackground(const wxPoint& point, const wxString& name)
{
    if (!m_stack || !GetUnit())
        return wxDragNone;
    ElementContainer* page = BackgroundDropTarget(m_stack->MapPoint(point), kNoBackgroundsOnBoxes);
    // The pickers offer only the layout's backgrounds: another name is no
    // drop of ours.
    const Background* background = page ? page->GetRoot().GetPageLayout().FindBackground(name) : nullptr;
    if (!background)
        return wxDragNone;
    if (background->GetType() == BackgroundType::Image)
        return SetBackgroundPicture(*page, background->GetValue());
    GetEditor()->SetBackgroundColour(page, background->GetColour());
    return wxDragCopy;
}

// Unlike DropBackgroundPicture, this sets the picture without checking its resolution.
wxDragResult EditorView::SetBackgroundPicture(ElementContainer& page, const wxString& path)
{
    RotatedImageProxy* picture = CreatePicture(path, true);
    if (!picture)
        return wxDragNone;
    GetEditor()->SetBackgroundImage(&page, picture);
    picture->DecRef();
    return wxDragCopy;
}

wxDragResult EditorView::DropTemplateBackground(const wxPoint& point, const wxString& path)
{
    if (!m_stack || !GetUnit())
        return wxDragNone;
    ElementContainer* page = BackgroundDropTarget(m_stack->MapPoint(point), kNoBackgroundsOnBoxes);
    ApplicationShell* shell = ApplicationShell::Get();
    // The shell must first make the template package available; if it cannot, or the target is not
    // a background-capable page, nothing is dropped.
    if (!page || !shell ||
        !shell->EnsureTemplatePackageByName(GetEditorMainWindow(), path, "diesen Hintergrund"))
        return wxDragNone;
    return SetBackgroundPicture(*page, path);
}

wxDragResult EditorView::DropText(const wxPoint& point, const wxString& text)
{
    if (!m_stack || !GetUnit())
        return wxDragNone;
    // Only a text box under the pointer takes dropped text; anything else gets a warning.
    auto* box = dynamic_cast<TextElement*>(GetUnit()->HitTest(m_stack->MapPoint(point)));
    if (!box) {
        ShowEditorWarning(Text(kTextsOnTextBoxesOnly));
        return wxDragNone;
    }
    GetEditor()->SetElementText(box, text);
    return wxDragCopy;
}
