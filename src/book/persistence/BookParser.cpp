/*
 * Reads a book file through SAX callbacks: StartTag maps each element, given its parent's state,
 * to a state of its own, and EndElement finishes the work of the state being closed. The book
 * comes from the layout and cover names on Book (version 1) or Pages (version 2); customer data
 * and options read before Pages are held and applied when Pages starts, and dropped when read
 * after it. Each page or spine is built in m_page or m_spine, its boxes filled in file order
 * through m_position, and handed to the book root when it closes. Any refusal marks the parse
 * invalid, so TakeBook then releases the book and answers null.
 */
#include "book/persistence/BookParser.h"

#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/persistence/BookValues.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/CustomerData.h"
#include "catalogue/CustomerDataParser.h"
#include "catalogue/ResourceRegistry.h"
#include "foundation/FileUtils.h"
#include "foundation/SAXAttributes.h"
#include "foundation/XMLExportable.h"
#include "render/BuiltinObjects.h"
#include "render/ColourFunctions.h"
#include "render/FontRegistry.h"
#include "render/Graphic.h"
#include "render/ImageProxy.h"
#include "render/ImageProxyFactory.h"
#include "render/RotatedImageProxy.h"

#include <wx/datetime.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

enum State : int {
    // Returned for unknown or refused elements; under it StartTag recognises only Book, so a
    // skipped element's content is ignored.
    kSkip = 0,
    kBook,
    kPages,
    kFolders,
    kFolder,
    kCovers,
    kCustomerData,
    kOptions,
    kOption,
    kPage,
    kCoverPage,
    kSpine,
    kText,
    kImage,
    kGraphics,
    kBackground,
};

// The fallback is used only when the attribute is missing, not when its text does not parse.
[[gnu::always_inline]] inline unsigned long UnsignedOf(const AttributeIndex& attributes, const char* name,
                                                     unsigned long fallback = 0)
{
    const char* value = attributes.Find(name);
    return value ? XMLExportable::ParseULong(value) : fallback;
}

[[gnu::always_inline]] inline int IntOf(const AttributeIndex& attributes, const char* name, int fallback = 0)
{
    // Read through the unsigned parser; the fallback goes to unsigned and back by cast.
    return static_cast<int>(UnsignedOf(attributes, name, static_cast<unsigned long>(fallback)));
}

// A text box's font size, style and weight.
struct FontChoice {
    int size;
    int style;
    int weight;
};

FontChoice FontOf(const AttributeIndex& attributes)
{
    // A size beyond the font engine's range is taken as its largest size.
    return {std::min(IntOf(attributes, "size"), kMaxFontPointSize), IntOf(attributes, "style", 90),
            IntOf(attributes, "weight", 400)};
}

// Six hex digits, as the program writes colours, read where they stand;
// false for anything else.
bool SixDigitColour(const char* value, unsigned char& red, unsigned char& green, unsigned char& blue)
{
    if (!value)
        return false;
    unsigned rgb = 0;
    // A shorter string meets its terminating nul, which is no digit, so no byte past it is read.
    for (int i = 0; i < 6; ++i) {
        const char c = value[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        // Four bits per digit: "1A2b3C" builds 0x1A2B3C, which gives red 0x1A, green 0x2B and blue
        // 0x3C.
        rgb = rgb << 4 | digit;
    }
    // A seventh character makes the text no colour of this form.
    if (value[6] != '\0')
        return false;
    red = static_cast<unsigned char>(rgb >> 16);
    green = static_cast<unsigned char>(rgb >> 8 & 0xff);
    blue = static_cast<unsigned char>(rgb & 0xff);
    return true;
}

// The attribute names the opaque colour given in six hex digits.
[[gnu::always_inline]] inline bool NamesColour(const AttributeIndex& attributes, const char* name, const wxColour& colour)
{
    unsigned char red, green, blue;
    // False lets the caller fall back to ColourOf, which also reads forms other than six digits.
    return colour.IsOk() && colour.Alpha() == wxALPHA_OPAQUE && SixDigitColour(attributes.Find(name), red, green, blue) &&
           colour.Red() == red && colour.Green() == green && colour.Blue() == blue;
}

// "lastMod" as the writer puts it, the unsigned form of -1 for a time it
// cannot give; "-1" itself, as older writers put it, reads as that value.
constexpr unsigned long kInvalidLastMod = 0xFFFFFFFFul;

unsigned long LastModOf(const AttributeIndex& attributes)
{
    const char* value = attributes.Find("lastMod");
    // Only "-1" is read signed; every other value goes through the unsigned parser.
    if (value && XMLExportable::ParseLong(value) == -1)
        return kInvalidLastMod;
    return UnsignedOf(attributes, "lastMod");
}

bool BoolOf(const AttributeIndex& attributes, const char* name)
{
    const char* value = attributes.Find(name);
    return value && XMLExportable::ParseBool(value);
}

bool IsContainerState(int state)
{
    return state == kPage || state == kCoverPage || state == kSpine;
}

// The version 1 rotation and mirror codes of "custom:" backgrounds.
ImageRotation* RotationOfDegrees(long degrees)
{
    // Only 270, 180 and 90 name a rotation; other values look the rotation up by an empty name.
    return FindImageRotation(degrees == 270 ? wxS("left") : degrees == 180 ? wxS("180") : degrees == 90 ? wxS("right") : wxString());
}

ImageMirror* MirrorOfCode(long code)
{
    return FindImageMirror(code == 1 ? wxS("h") : code == 2 ? wxS("v") : code == 3 ? wxS("both") : wxString());
}

} // namespace

BookParser::BookParser(const BookFactory& factory) : m_factory(factory), m_unitScale(factory.GetUnitScale())
{
    // The error list starts with a general message that any later refusal follows.
    m_errors.Add(wxS("Die Datei enthält kein gültiges Lorvanta"));
}

BookParser::~BookParser()
{
    // The parser holds the book's reference until TakeBook; a book never taken is released here.
    if (m_book)
        m_book->DecRef();
}

int BookParser::Refuse(const wchar_t* message)
{
    // Answering kSkip lets a caller return the refusal as the element's state, so its content is
    // skipped.
    m_valid = false;
    m_errors.Add(message);
    return kSkip;
}

int BookParser::RefuseFormat()
{
    // Said once: a file whose pages named no book has none at its end either.
    if (m_formatRefused)
        return kSkip;
    m_formatRefused = true;
    return Refuse(L"Unbekanntes Format oder Bindung");
}

int BookParser::StartTag(int state, const wxString& name, const SAXAttributes& list, ParserDelegate** sub)
{
    // Re-indexed for every tag, so lookups see only this tag's attributes.
    m_attributes.Reset(list);
    const AttributeIndex& attributes = m_attributes;
    switch (state) {
    case kSkip:
        return name == wxS("Book") ? StartBook(attributes) : kSkip;
    case kBook:
        return StartBookChild(state, name, attributes, sub);
    case kFolders:
        // The comma expression clears the character buffer before the folder's name is collected.
        return name == wxS("Folder") ? (m_text.clear(), kFolder) : kSkip;
    case kOptions:
        return name == wxS("Option") ? StartOption(attributes) : kSkip;
    case kPages:
    case kCovers:
        // Under Covers a Page is a cover page; under Pages a Cover element is one, and a
        // BackgroundElement belongs to the cover spread.
        if (name == wxS("Page"))
            return StartPage(state == kCovers ? kCoverPage : kPage, attributes);
        if (name == wxS("Cover") && state == kPages)
            return StartPage(kCoverPage, attributes);
        if (name == wxS("Spine"))
            return StartSpine(attributes);
        if (name == wxS("BackgroundElement") && state == kPages)
            return StartBackground(state, attributes);
        return kSkip;
    default:
        // Only pages, covers and the spine take child elements; children of boxes are skipped.
        return IsContainerState(state) ? StartContainerChild(state, name, attributes) : kSkip;
    }
}

int BookParser::StartBookChild(int, const wxString& name, const AttributeIndex& attributes, ParserDelegate** sub)
{
    if (name == wxS("Pages"))
        return StartPages(attributes);
    if (name == wxS("Folders"))
        return kFolders;
    // Covers need a book, which exists only after Book (version 1) or Pages (version 2).
    if (name == wxS("Covers"))
        return m_book ? kCovers : kSkip;
    if (name == wxS("CustomerData")) {
        // The sub-delegate parses the customer data subtree while this parser keeps ownership of
        // it.
        m_customerParser = std::make_unique<CustomerDataParser>();
        *sub = m_customerParser.get();
        return kCustomerData;
    }
    if (name == wxS("Options")) {
        m_options = std::make_unique<BookOptions>();
        return kOptions;
    }
    return kSkip;
}

int BookParser::StartContainerChild(int state, const wxString& name, const AttributeIndex& attributes)
{
    if (name == wxS("TextElement"))
        return StartText(attributes);
    if (name == wxS("ImageElement"))
        return StartImage(attributes);
    if (name == wxS("GraphicsElement"))
        return StartGraphics(attributes);
    if (name == wxS("BackgroundElement"))
        return StartBackground(state, attributes);
    return kSkip;
}

int BookParser::StartBook(const AttributeIndex& attributes)
{
    // A file without a version is read as version 1.
    m_version = UnsignedOf(attributes, "version", 1);
    if (const char* creation = attributes.Find("creation"))
        m_creation = XMLExportable::ParseLong(creation);
    wxString cwd;
    // The working folder is the first entry of the folder list; an empty one stays empty, any
    // other is resolved against the document's folder.
    if (attributes.FindText("cwd", cwd))
        m_folders.Add(cwd.empty() ? cwd : Resolve(cwd));
    if (m_version == 1) {
        m_book = m_factory.CreateBookByName(attributes.Text("pageLayout"), wxString(), attributes.Text("cover"));
        return m_book ? kBook : RefuseFormat();
    }
    if (m_version != 2)
        return Refuse(L"Ungültige Versionsnummer");
    wxString hash;
    // When the check is on, a missing hash is refused just like a different one.
    if (m_checkHash && (!attributes.FindText("hash", hash) || hash != m_factory.GetTemplateHash()))
        return Refuse(L"Lorvanta wurde mit einer abweichenden Layoutvorlage erzeugt");
    return kBook;
}

int BookParser::StartPages(const AttributeIndex& attributes)
{
    if (m_version == 2) {
        // In version 2 only the first Pages element makes the book; later ones are skipped.
        if (m_book)
            return kSkip;
        wxString layout;
        wxString cover;
        // Both layout and cover are required; the variant may be missing.
        if (attributes.FindText("pageLayout", layout) && attributes.FindText("cover", cover))
            m_book = m_factory.CreateBookByName(layout, attributes.Text("variant"), cover);
        if (!m_book)
            return RefuseFormat();
    }
    // The settings held from before Pages now have a book to go to.
    ApplyHeldSettings();
    m_pagesRead = true;
    return kPages;
}

void BookParser::ApplyHeldSettings()
{
    if (m_customerData)
        m_book->GetCustomerData() = *m_customerData;
    if (m_options)
        m_book->GetRoot().SetOptions(*m_options);
    m_customerData.reset();
    m_options.reset();
}

int BookParser::StartPage(int state, const AttributeIndex& attributes)
{
    // Both kinds need a background attribute; the message says which kind was refused.
    if (!attributes.Has("background"))
        return Refuse(state == kPage ? L"Ungültige Seitendefinition" : L"Ungültige Coverdefinition");
    m_page.reset(m_book->CreatePage());
    // A page without a layout is free: FindTarget may make boxes for it beyond those the page
    // already has.
    m_free = !attributes.Has("layout");
    m_spreadImage = BoolOf(attributes, "spreadImage");
    // m_position counts the boxes of the current container matched so far.
    m_position = 0;
    ApplyBackgroundValue(*m_page, TextOf(attributes, "background"));
    return state;
}

int BookParser::StartSpine(const AttributeIndex& attributes)
{
    m_spine.reset(m_book->CreateSpine());
    // A spine without a variant is dropped and refused.
    if (!m_spine->GetVariant()) {
        m_spine.reset();
        return Refuse(L"Ungültige Rückendefinition");
    }
    // The spine is never free; FindSpineTarget decides when it gets new boxes.
    m_free = false;
    m_spreadImage = BoolOf(attributes, "spreadImage");
    m_position = 0;
    if (attributes.Has("background"))
        ApplyBackgroundValue(*m_spine, TextOf(attributes, "background"));
    return kSpine;
}

ElementContainer* BookParser::CurrentContainer() const
{
    if (m_page)
        return m_page.get();
    return m_spine.get();
}

int BookParser::StartText(const AttributeIndex& attributes)
{
    // A missing font, no box at the position, or a box of another kind all refuse the text.
    Element* target = attributes.Has("font") ? FindTarget(wxCLASSINFO(TextElement), attributes) : nullptr;
    if (!target)
        return Refuse(L"Ungültiges Textelement");
    auto& text = static_cast<TextElement&>(*target);
    text.SetAngle(IntOf(attributes, "angle"));
    // A box made for the file has its font already.
    if (!m_made) {
        const FontChoice font = FontOf(attributes);
        text.SetFontByName(TextOf(attributes, "font"), font.size, font.style, font.weight);
    }
    ApplyFrame(text, attributes, true);
    text.SetBackgroundColour(ColourOf(attributes, "bgcolor"));
    TextBlock& block = text.GetTextBlock();
    block.SetColour(ColourOf(attributes, "color"));
    block.SetHorizontalAlignment(BookValues::ParseAlignment(TextOf(attributes, "align")));
    block.SetVerticalAlignment(BookValues::ParseAlignment(TextOf(attributes, "valign")));
    // A missing line height takes the parser's default.
    block.SetLineHeight(IntOf(attributes, "lineheight", GetDefaultLineHeight()));
    m_textTarget = &text;
    m_text.clear();
    return kText;
}

int BookParser::StartImage(const AttributeIndex& attributes)
{
    Element* target = attributes.Has("file") ? FindTarget(wxCLASSINFO(ImageElement), attributes) : nullptr;
    if (!target)
        return Refuse(L"Ungültiges Bildelement");
    auto& image = static_cast<ImageElement&>(*target);
    image.SetAngle(IntOf(attributes, "angle"));
    ApplyFrame(image, attributes, true);
    ApplyPicture(image, attributes);
    return kImage;
}

int BookParser::StartGraphics(const AttributeIndex& attributes)
{
    // Clip-art has no place on the spine.
    const char* file = attributes.Find("file");
    // m_page is null while a spine is open, which keeps graphics off the spine.
    Element* target = file && m_page ? FindTarget(wxCLASSINFO(GraphicsElement), attributes) : nullptr;
    if (!target)
        return Refuse(L"Ungültiges Bildelement");
    auto& graphics = static_cast<GraphicsElement&>(*target);
    graphics.SetAngle(IntOf(attributes, "angle"));
    ApplyFrame(graphics, attributes, true);
    // A graphic of its own for each box, which the box owns.
    if (*file)
        graphics.SetGraphic(ResourceRegistry::CreateGraphic(TextOf(attributes, "file")));
    return kGraphics;
}

int BookParser::StartBackground(int state, const AttributeIndex& attributes)
{
    PrintableArea* area = nullptr;
    // A BackgroundElement directly under Pages belongs to the cover spread; elsewhere to the open
    // page or spine.
    if (state == kPages)
        area = m_book->GetRoot().GetCoverSpread();
    else
        area = CurrentContainer();
    if (!area || !attributes.Has("file"))
        return Refuse(L"Ungültiges Hintergrundelement");
    ImageElement& background = area->GetBackgroundElement();
    background.SetAngle(IntOf(attributes, "angle"));
    // Without geometry the background keeps its position and size.
    ApplyFrame(background, attributes, false);
    ApplyPicture(background, attributes);
    return kBackground;
}

int BookParser::StartOption(const AttributeIndex& attributes)
{
    wxString name;
    wxString value;
    if (!attributes.FindText("name", name) || !attributes.FindText("value", value))
        return Refuse(L"Ungültige Option");
    // m_options exists here, since kOptions is reached only after StartBookChild made it.
    m_options->Set(name, value);
    return kOption;
}

int BookParser::Scaled(const AttributeIndex& attributes, const char* name, bool isSigned) const
{
    const char* value = attributes.Find(name);
    if (!value)
        return 0;
    // Unsigned values are cut to unsigned and widened, so they never turn negative; the scaled
    // product is cut to int, e.g. 150 at a scale of 0.5 gives 75.
    const long number = isSigned ? XMLExportable::ParseLong(value) : static_cast<long>(static_cast<unsigned>(XMLExportable::ParseULong(value)));
    return static_cast<int>(number * m_unitScale);
}

const wxString& BookParser::TextOf(const AttributeIndex& attributes, const char* name)
{
    // The returned reference is m_value, which the next TextOf or Named call overwrites, so
    // callers use it before reading another attribute.
    if (!attributes.FindText(name, m_value))
        m_value.clear();
    return m_value;
}

wxColour BookParser::ColourOf(const AttributeIndex& attributes, const char* name)
{
    unsigned char red, green, blue;
    // Six-digit text is read directly; anything else goes to HexToColour.
    if (SixDigitColour(attributes.Find(name), red, green, blue))
        return wxColour(red, green, blue, wxALPHA_OPAQUE);
    return HexToColour(TextOf(attributes, name));
}

template <class Object>
Object* BookParser::Named(const AttributeIndex& attributes, const char* name, Object* (*find)(const wxString&))
{
    // The program writes an empty name for none, and no object has one: it
    // is not looked up.
    return attributes.FindText(name, m_value) && !m_value.empty() ? find(m_value) : nullptr;
}

void BookParser::ApplyFrame(Element& element, const AttributeIndex& attributes, bool geometry)
{
    element.SetBorderWidth(Scaled(attributes, "border", false));
    // Most boxes keep the black a new box has: that makes no new colour.
    if (!NamesColour(attributes, "bordercolor", element.GetBorderColour()))
        element.SetBorderColour(ColourOf(attributes, "bordercolor"));
    // A missing opacity reads as 100.
    element.SetOpacity(IntOf(attributes, "opacity", 100));
    const wxSize size(Scaled(attributes, "sizeX", false), Scaled(attributes, "sizeY", false));
    // A zero width or height leaves the box's position and size as they are; the position is read
    // only with a size.
    if (geometry && size.x != 0 && size.y != 0) {
        element.SetPosition(wxPoint(Scaled(attributes, "posX", true), Scaled(attributes, "posY", true)));
        element.SetSize(size);
    }
}

void BookParser::ApplyPicture(ImageElement& element, const AttributeIndex& attributes)
{
    // The reference is m_value: file is used in GetProxy below before Named and the effect lookup
    // overwrite it.
    const wxString& file = TextOf(attributes, "file");
    // An empty file name leaves the box's picture unchanged.
    if (file.empty())
        return;
    wxString original;
    // origFile keys the proxy; without it the file text itself is the key.
    const bool hasOriginal = attributes.FindText("origFile", original);
    // The resolved name is absolute already: the factory files it as it stands.
    ImageProxy* proxy = m_book->GetImageProxyFactory()->GetProxy(Resolve(file), hasOriginal ? original : file,
                                                                 wxBITMAP_TYPE_ANY);
    const unsigned long lastModified = LastModOf(attributes);
    // The invalid marker clears the time, 0 leaves it alone, and other values are seconds turned
    // into milliseconds, e.g. 1000 gives 1,000,000.
    if (lastModified == kInvalidLastMod)
        proxy->SetModificationTime(wxDateTime());
    else if (lastModified != 0)
        proxy->SetModificationTime(wxDateTime(wxLongLong(static_cast<long long>(lastModified) * 1000)));
    // The picture gets its filters as it is made, so that nothing made from
    // it has to be released; a stored picture's rotation, even none, ends
    // the derivation from the file's own orientation.
    ImageRotation* rotation = Named(attributes, "rotate", &FindImageRotation);
    ImageMirror* mirror = Named(attributes, "mirror", &FindImageMirror);
    ColorEffect* effect = attributes.FindText("effect", m_value) ? BookValues::ParseEffect(m_value) : nullptr;
    auto* picture = new RotatedImageProxy(proxy, rotation, mirror, effect);
    ImageHolder& holder = element.GetImageHolder();
    holder.SetProxy(picture);
    // A new picture has neither shape nor gradient.
    if (Shape* shape = Named(attributes, "shape", &FindShape))
        holder.SetShape(shape);
    if (Gradient* gradient = Named(attributes, "gradient", &FindGradient))
        holder.SetGradient(gradient);
    // The crop offset and width are taken unscaled; a zero width keeps the current crop, and a
    // non-zero one keeps the current height.
    holder.SetCropOffset(wxPoint(IntOf(attributes, "offsetX"), IntOf(attributes, "offsetY")));
    const int width = IntOf(attributes, "width");
    if (width != 0)
        holder.SetCropSize(wxSize(width, holder.GetCropSize().y));
}

Element* BookParser::FindTarget(const wxClassInfo* kind, const AttributeIndex& attributes)
{
    // Cleared so that a box reused from the container is not taken for a new one.
    m_made = false;
    Element* target = nullptr;
    if (m_page) {
        // Boxes are matched by their order in the file; past the page's own boxes only a free page
        // makes new ones.
        if (m_position < m_page->GetElementCount())
            target = m_page->GetElement(m_position);
        else if (m_free)
            target = MakeElement(kind, attributes);
    } else if (m_spine) {
        target = FindSpineTarget(kind, attributes);
    }
    // A box of another kind answers null, which the caller refuses.
    return target && target->GetClassInfo()->IsKindOf(kind) ? target : nullptr;
}

Element* BookParser::FindSpineTarget(const wxClassInfo* kind, const AttributeIndex& attributes)
{
    const size_t count = m_spine->GetElementCount();
    // Text on the spine reuses the box at the position, or is made only when the spine has no
    // boxes yet.
    if (kind == wxCLASSINFO(TextElement)) {
        if (m_position < count)
            return m_spine->GetElement(m_position);
        return count == 0 ? MakeElement(kind, attributes) : nullptr;
    }
    if (m_position >= count)
        return nullptr;
    Element* existing = m_spine->GetElement(m_position);
    // Version 2 files replace a spine text box at the position with a new box of the asked kind;
    // version 1 files take whatever box stands there.
    if (m_version != 2 || !dynamic_cast<TextElement*>(existing))
        return existing;
    // A box the spine does not give up is still owned by it, so it is not deleted.
    if (!m_spine->RemoveElement(existing))
        return nullptr;
    delete existing;
    return MakeElement(kind, attributes);
}

Element* BookParser::MakeElement(const wxClassInfo* kind, const AttributeIndex& attributes)
{
    BookRoot& root = m_book->GetRoot();
    const int x = Scaled(attributes, "posX", true);
    const int y = Scaled(attributes, "posY", true);
    const int width = Scaled(attributes, "sizeX", false);
    const int height = Scaled(attributes, "sizeY", false);
    Element* element = nullptr;
    if (kind == wxCLASSINFO(TextElement)) {
        const FontChoice font = FontOf(attributes);
        element = new TextElement(root, wxRect(x, y, width, height), TextOf(attributes, "font"), font.size, font.style,
                                  font.weight);
    } else if (kind == wxCLASSINFO(ImageElement))
        element = new ImageElement(root, x, y, width, height);
    else
        element = new GraphicsElement(root, x, y, width, height);
    ElementContainer* container = CurrentContainer();
    container->AddElement(element);
    // The container may turn the box down; one not placed in it is deleted here and the element
    // refused.
    if (container->IndexOf(element) < 0) {
        delete element;
        return nullptr;
    }
    m_made = true;
    return element;
}

void BookParser::ApplyBackgroundValue(ElementContainer& container, const wxString& value)
{
    if (value.StartsWith(wxS("color:"))) {
        const wxColour colour = BookValues::ParseColourBackground(value);
        if (colour.IsOk())
            container.SetBackgroundColour(colour);
    } else if (value.StartsWith(wxS("custom:"))) {
        ApplyCustomBackground(container, value);
    }
}

void BookParser::ApplyCustomBackground(ElementContainer& container, const wxString& value)
{
    // The form is "custom:" (7 characters), five numbers, a colon and the path:
    // "custom:10,20,300,90,1:a.jpg" gives offset (10, 20), crop width 300, rotation right, mirror
    // "h" and the path a.jpg resolved.
    const size_t colon = value.find(wxS(':'), 7);
    if (colon == wxString::npos)
        return;
    long numbers[5] = {0, 0, 0, 0, 0};
    // Empty pieces are kept so that each number stays in its place; numbers missing at the end
    // stay 0.
    wxStringTokenizer pieces(value.Mid(7, colon - 7), wxS(","), wxTOKEN_RET_EMPTY_ALL);
    for (long& number : numbers) {
        if (!pieces.HasMoreTokens())
            break;
        number = XMLExportable::ParseLong(pieces.GetNextToken());
    }
    const wxString path = Resolve(value.Mid(colon + 1));
    auto* picture = new RotatedImageProxy(m_book->GetImageProxyFactory()->GetProxy(path, path, wxBITMAP_TYPE_ANY),
                                          RotationOfDegrees(numbers[3]), MirrorOfCode(numbers[4]), nullptr);
    ImageHolder& holder = container.GetBackgroundElement().GetImageHolder();
    holder.SetProxy(picture);
    holder.SetCropOffset(wxPoint(numbers[0], numbers[1]));
    if (numbers[2] != 0)
        holder.SetCropSize(wxSize(numbers[2], holder.GetCropSize().y));
}

wxString BookParser::Resolve(const wxString& path) const
{
    return MakeAbsolutePath(path, m_documentFolder);
}

bool BookParser::TakesCharacters(int state) const
{
    // Only text boxes and folder names collect characters.
    return state == kText || state == kFolder;
}

void BookParser::Characters(int state, const wxString& text)
{
    if (state == kText || state == kFolder)
        m_text << text;
}

void BookParser::EndElement(int state, const wxString&)
{
    switch (state) {
    case kBook:
        EndBook();
        break;
    case kFolder:
        // Folder names follow the working folder in file order; EndBook sets them by that index.
        m_folders.Add(m_text);
        break;
    case kPage:
    case kCoverPage:
        EndPage(state);
        break;
    case kSpine:
        EndSpine();
        break;
    case kText:
        // Characters may arrive in several pieces, so the text is set only when the box closes.
        m_textTarget->GetTextBlock().SetText(m_text);
        m_textTarget = nullptr;
        // A box's position advances only when it closes; a refused box never reaches this state.
        ++m_position;
        break;
    case kImage:
    case kGraphics:
        ++m_position;
        break;
    case kCustomerData:
        EndCustomerData();
        break;
    case kOptions:
        // Options read after Pages were never applied and are dropped.
        if (m_pagesRead)
            m_options.reset();
        break;
    default:
        break;
    }
}

void BookParser::EndBook()
{
    // A book element that ended without a book is refused, once.
    if (!m_book) {
        RefuseFormat();
        return;
    }
    for (size_t i = 0; i < m_folders.GetCount(); ++i)
        m_book->SetFolder(i, m_folders[i]);
    if (m_creation != 0)
        m_book->SetCreationTime(static_cast<time_t>(m_creation));
}

void BookParser::EndPage(int state)
{
    // Ownership leaves m_page before the root is asked; a page the root turns down is deleted
    // here.
    BookPage* page = m_page.release();
    BookRoot& root = m_book->GetRoot();
    if (!(state == kCoverPage ? root.AddCoverPage(page) : root.AddPage(page))) {
        delete page;
        return;
    }
    // A page joins a spread only when added, so the shared background is set afterwards.
    if (FacingPages* spread = page->GetOwnerSpread())
        spread->SetCommonBackground(m_spreadImage);
}

void BookParser::EndSpine()
{
    Spine* spine = m_spine.release();
    if (!m_book->GetRoot().SetSpine(spine)) {
        delete spine;
        return;
    }
    if (FacingPages* spread = spine->GetOwnerSpread())
        spread->SetCommonBackground(m_spreadImage);
}

void BookParser::EndCustomerData()
{
    // Only a subtree that yields a record is accepted; without one the file is refused.
    CustomerData* record = m_customerParser->TakeCustomerData();
    m_customerParser.reset();
    if (!record) {
        Refuse(L"Ungültige Kundendaten");
        return;
    }
    // Customer data read after Pages is dropped, like late options.
    if (m_pagesRead)
        delete record;
    else
        m_customerData.reset(record);
}

Book* BookParser::TakeBook()
{
    Book* book = m_book;
    m_book = nullptr;
    if (!book)
        return nullptr;
    // An invalid parse releases the book and answers null; a valid one is normalized and its
    // reference goes to the caller.
    if (!m_valid) {
        book->DecRef();
        return nullptr;
    }
    book->Normalize();
    return book;
}
