/*
 * Turns a visit of the book's nodes into the book file's elements. The root writes the options and
 * opens "Pages"; each page, cover and spine opens its own element with its background, and each
 * element writes one tag. Picture boxes go first through StorePicture, which names the stored
 * picture through the packager or exports a crop of it, and then through WriteImageTag, which
 * writes under the picture's lock. Before each container's tag, the picture chains of up to 64 of
 * its boxes are prefetched. Failures never stop the write; they go into the packager's error list
 * as numbered messages.
 */
#include "book/persistence/BookSaver.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/PageKind.h"
#include "catalogue/Cover.h"
#include "catalogue/LayoutVariant.h"
#include "catalogue/PageLayout.h"
#include "book/persistence/BookPackager.h"
#include "book/persistence/BookValues.h"
#include "book/spreads/FacingPages.h"
#include "foundation/FileUtils.h"
#include "foundation/ObjectDirectory.h"
#include "foundation/Prefetch.h"
#include "foundation/XMLExportable.h"
#include "foundation/XMLWriter.h"
#include "render/ColourFunctions.h"
#include "render/FileImageProxy.h"
#include "render/FontRegistry.h"
#include "render/Gradient.h"
#include "render/Graphic.h"
#include "render/ImageCache.h"
#include "render/ImageMirror.h"
#include "render/ImageRotation.h"
#include "render/RotatedImageProxy.h"
#include "render/Shape.h"
#include "render/TransformedImageProxy.h"

#include <wx/image.h>

#include <algorithm>

namespace {

// One shared empty string, so that KeyOf and the image tag can answer a reference without making a
// temporary.
const wxString& NoText()
{
    static const wxString empty;
    return empty;
}

// The key a registered object is stored under; empty for none. A reference,
// as the writer asks for several keys per picture.
const wxString& KeyOf(wxObject* object)
{
    // A null object and an object registered as "none" both write an empty key.
    if (!object)
        return NoText();
    const wxString& key = ObjectDirectory::GetName(object);
    return key == wxS("none") ? NoText() : key;
}

// Sizes, angles and widths are written as unsigned numbers.
unsigned Unsigned(int value)
{
    return static_cast<unsigned>(value);
}

bool HasArea(const wxSize& size)
{
    return size.x > 0 && size.y > 0;
}

// The file time in whole seconds; 0 without one, all ones outside the
// 32-bit range of positive seconds.
unsigned LastModified(ImageProxy& picture)
{
    const wxDateTime* time = picture.GetModificationTime();
    if (!time || !time->IsValid())
        return 0;
    // The time's value is in milliseconds, so 1,700,000,000,123 ms gives 1,700,000,000 seconds,
    // which fits and is written as is.
    const wxLongLong seconds = time->GetValue() / 1000;
    // Negative times, and times of 2147483647 seconds or more, write 0xFFFFFFFF instead of a
    // truncated number.
    if (seconds < 0 || seconds >= 2147483647)
        return 0xFFFFFFFFu;
    return static_cast<unsigned>(seconds.GetValue());
}

// A page's element: the cover's own or an inner page's.
XMLWriter::Name PageTag(BookPage& page)
{
    // BeginPage and EndPage both ask this, so a page opens and closes under the same name.
    return IsCoverKind(page.GetPageKind()) ? XMLWriter::Name("Cover") : XMLWriter::Name("Page");
}

} // namespace

BookSaver::BookSaver(XMLWriter& writer, BookPackager& packager) : m_writer(writer), m_packager(packager)
{
}

void BookSaver::BeginRoot(BookRoot& root)
{
    // A copy of the root's options writes them ahead of "Pages", before any page.
    BookOptions options = root.GetOptions();
    options.WriteXML(m_writer);
    m_writer.OpenTag("Pages");
    m_writer.AddAttribute("pageLayout", root.GetPageLayout().GetName());
    // A root without a variant writes an empty variant attribute.
    m_writer.AddAttribute("variant", root.GetLayoutVariant() ? root.GetLayoutVariant()->GetName() : wxString());
    m_writer.AddAttribute("cover", root.GetCover().GetName());
    m_writer.CloseTag(false);
}

void BookSaver::EndRoot(BookRoot&)
{
    m_writer.EndElement("Pages");
}

void BookSaver::PrefetchPictures(const ElementContainer& container)
{
    // Only the first 64 boxes are prefetched, which also bounds the pictures array below.
    constexpr size_t kMostBoxes = 64;
    const size_t count = std::min(container.GetElementCount(), kMostBoxes);
    // First pass: the boxes themselves, so that the casts of the second pass find them already in
    // cache.
    for (size_t i = 0; i < count; ++i)
        PrefetchBytes(container.GetElement(i), sizeof(ImageElement));
    RotatedImageProxy* pictures[kMostBoxes];
    size_t pictureCount = 0;
    // Second pass: each picture box's transformed and rotated proxies. Boxes without a picture are
    // skipped.
    for (size_t i = 0; i < count; ++i) {
        const auto* box = dynamic_cast<const ImageElement*>(container.GetElement(i));
        if (!box || !box->GetImageHolder().GetProxy())
            continue;
        PrefetchObject(box->GetImageHolder().GetTransformedProxy());
        pictures[pictureCount] = box->GetImageHolder().GetProxy();
        PrefetchObject(pictures[pictureCount++]);
    }
    // Third pass: the proxies' locks and inner objects. The fourth pass then takes the file
    // proxies' data for the save, so each link is started only after the one it hangs from.
    for (size_t i = 0; i < pictureCount; ++i) {
        pictures[i]->PrefetchLock();
        __builtin_prefetch(pictures[i]->GetInner());
    }
    for (size_t i = 0; i < pictureCount; ++i)
        if (const FileImageProxy* file = pictures[i]->GetFileProxy())
            file->PrefetchForSave();
}

void BookSaver::StartContainer(const XMLWriter::Name& name, ElementContainer& container)
{
    PrefetchPictures(container);
    const FacingPages* spread = container.GetOwnerSpread();
    m_writer.OpenTag(name);
    // Twelve characters hold "color:" and six hex digits with no terminator, since the length is
    // passed along with the buffer.
    wchar_t background[12];
    const size_t length = BookValues::FormatBackground(container.GetBackgroundColour(), background);
    m_writer.AddAttribute("background", background, length);
    // The value is true only for a container in a spread that has one common background.
    m_writer.AddAttribute("spreadImage", XMLExportable::FormatBool(spread && spread->HasCommonBackground()));
    m_writer.CloseTag(false);
}

void BookSaver::BeginSpine(Spine& spine)
{
    StartContainer("Spine", spine);
}

void BookSaver::EndSpine(Spine&)
{
    m_writer.EndElement("Spine");
}

void BookSaver::BeginPage(BookPage& page)
{
    StartContainer(PageTag(page), page);
}

void BookSaver::EndPage(BookPage& page)
{
    m_writer.EndElement(PageTag(page));
}

void BookSaver::VisitBackground(ImageElement& background)
{
    // Its picture is known to load here, so writing it asks no second time.
    if (!background.IsEmpty() && background.IsValid())
        WriteImage(background, true);
}

void BookSaver::WriteGeometry(const Element& element)
{
    m_writer.AddAttribute("posX", element.GetPosition().x);
    m_writer.AddAttribute("posY", element.GetPosition().y);
    // Sizes, angles and widths are cast to unsigned, so a value of -1 would be written as
    // 4294967295.
    m_writer.AddAttribute("sizeX", Unsigned(element.GetSize().x));
    m_writer.AddAttribute("sizeY", Unsigned(element.GetSize().y));
    m_writer.AddAttribute("angle", Unsigned(element.GetAngle()));
    m_writer.AddAttribute("border", Unsigned(element.GetBorderWidth()));
    AddColour("bordercolor", element.GetBorderColour());
}

void BookSaver::AddColour(const XMLWriter::Name& name, const wxColour& colour)
{
    // ColourToHex answers how many of the six characters it filled, and only those are written.
    char hex[6];
    m_writer.AddAsciiAttribute(name, hex, ColourToHex(colour, hex));
}

void BookSaver::VisitText(TextElement& element)
{
    // With text exported as pictures, the box becomes an ImageElement tag, and no font attributes
    // or CDATA are written.
    if (m_packager.ExportsTextAsImages()) {
        WriteTextAsImage(element);
        return;
    }
    const wxFont& font = element.GetFont();
    const TextBlock& block = element.GetTextBlock();
    m_writer.OpenTag("TextElement");
    WriteGeometry(element);
    AddColour("bgcolor", element.GetBackgroundColour());
    m_writer.AddAttribute("opacity", Unsigned(element.GetOpacity()));
    m_writer.AddAttribute("font", MapFontFace(font.GetFaceName()));
    m_writer.AddAttribute("size", Unsigned(font.GetPointSize()));
    m_writer.AddAttribute("style", Unsigned(font.GetStyle()));
    m_writer.AddAttribute("weight", Unsigned(font.GetNumericWeight()));
    m_writer.AddAttribute("lineheight", Unsigned(block.GetLineHeight()));
    AddColour("color", block.GetColour());
    m_writer.AddAttribute("align", BookValues::FormatAlignment(block.GetHorizontalAlignment()));
    m_writer.AddAttribute("valign", BookValues::FormatAlignment(block.GetVerticalAlignment()));
    m_writer.CloseTag(false);
    // The text goes into a CDATA section inside the element, after the tag's attributes are
    // closed.
    m_writer.WriteCData(element.GetText().wc_str());
    m_writer.EndElement("TextElement");
}

void BookSaver::WriteTextAsImage(TextElement& element)
{
    wxString path;
    // The packager hands out a temporary path to write to, and the name under which the file
    // stores it.
    const wxString stored = m_packager.CreateTempFile(path, false);
    const wxImage picture = element.RenderToImage();
    // A render or save failure adds error 2003, but the tag is still written with the stored name.
    if (!picture.IsOk() || !picture.SaveFile(path, wxBITMAP_TYPE_PNG))
        m_packager.GetErrors().Add(wxS("2003 Fehler beim Exportieren einer Textbox."));
    m_writer.OpenTag("ImageElement");
    WriteGeometry(element);
    m_writer.AddAttribute("file", stored);
    m_writer.CloseTag(true);
}

void BookSaver::VisitImage(ImageElement& element)
{
    WriteImage(element, false);
}

void BookSaver::WriteImage(ImageElement& element, bool loads)
{
    const StoredPicture stored = StorePicture(element, loads);
    // An empty box writes its tag with no picture, so lastMod is 0 and no original file is named.
    RotatedImageProxy* picture = element.IsEmpty() ? nullptr : element.GetImageHolder().GetProxy();
    if (!picture) {
        WriteImageTag(element, stored, nullptr, false);
        return;
    }
    // This is decided before the lock and acted on after it: the box joins the packager's stored
    // copies only once its tag is written.
    const bool showsCopy = ShowsStoredCopy(*picture, stored.name);
    {
        // What the tag asks of the picture under one round trip of the
        // picture's lock, which the proxies' own locks then only re-enter.
        // The packager (which may let the toolkit's events run) is left
        // outside it.
        auto lock = picture->Lock();
        WriteImageTag(element, stored, picture, showsCopy);
    }
    if (showsCopy)
        m_packager.GetStoredCopies().Add(element, stored.name);
}

void BookSaver::WriteImageTag(ImageElement& element, const StoredPicture& stored, RotatedImageProxy* picture,
                              bool showsCopy)
{
    const ImageHolder& holder = element.GetImageHolder();
    const bool exported = stored.exported;
    // Backgrounds and ordinary boxes share every attribute and differ only in the tag's name.
    m_writer.OpenTag(element.IsBackground() ? XMLWriter::Name("BackgroundElement") : XMLWriter::Name("ImageElement"));
    WriteGeometry(element);
    m_writer.AddAttribute("opacity", Unsigned(element.GetOpacity()));
    m_writer.AddAttribute("file", stored.name);
    // lastMod is 0 for an empty box and for an exported crop, whose file is a new temporary one.
    m_writer.AddAttribute("lastMod", picture && !exported ? LastModified(*picture) : 0u);
    m_writer.AddAttribute("offsetX", Unsigned(stored.cropOffset.x));
    m_writer.AddAttribute("offsetY", Unsigned(stored.cropOffset.y));
    m_writer.AddAttribute("width", Unsigned(stored.cropWidth));
    // An exported crop writes no rotate, mirror or effect, while shape and gradient are written
    // either way.
    m_writer.AddAttribute("rotate", exported ? NoText() : KeyOf(holder.GetRotation()));
    m_writer.AddAttribute("mirror", exported ? NoText() : KeyOf(holder.GetMirror()));
    m_writer.AddAttribute("effect", exported ? wxString() : BookValues::FormatEffect(holder.GetColorEffect()));
    m_writer.AddAttribute("shape", KeyOf(holder.GetShape()));
    m_writer.AddAttribute("gradient", KeyOf(holder.GetGradient()));
    // showsCopy is true only with a picture, because WriteImage passes false when there is none.
    if (showsCopy)
        m_writer.AddAttribute("origFile", picture->GetOriginalFileName());
    m_writer.CloseTag(true);
}

BookSaver::StoredPicture BookSaver::StorePicture(ImageElement& element, bool loads)
{
    const ImageHolder& holder = element.GetImageHolder();
    StoredPicture stored;
    // The holder's crop is the default, and only an exported crop replaces it.
    stored.cropOffset = holder.GetCropOffset();
    stored.cropWidth = holder.GetCropSize().x;
    // A box with no inner area or no picture writes an empty name and the holder's crop.
    if (!HasArea(element.GetInnerSize()) || element.IsEmpty())
        return stored;
    RotatedImageProxy* picture = holder.GetProxy();
    // With loads set, the check is skipped. A picture that does not load adds error 2002 and
    // writes its own file name without storing it.
    if (!loads && !Loads(*picture)) {
        m_packager.GetErrors().Add(wxString::Format(wxS("2002 Fehler beim Exportieren von %s."), picture->GetFileName()));
        stored.name = picture->GetFileName();
        return stored;
    }
    // A crop is tried only for packages that export crops. When one is written, that file is the
    // whole stored picture, so its offset becomes 0,0.
    if (m_packager.ExportsCroppedImages() && ExportCrop(element, stored.name, stored.cropWidth)) {
        stored.cropOffset = wxPoint(0, 0);
        stored.exported = true;
        return stored;
    }
    // Swapped in: the toolkit's strings have no move assignment.
    wxString name = m_packager.AddFile(picture->GetFileName(), picture->GetOriginalFileName(), element.IsBackground());
    stored.name.swap(name);
    return stored;
}

bool BookSaver::ExportCrop(ImageElement& element, wxString& stored, int& cropWidth)
{
    const ImageHolder& holder = element.GetImageHolder();
    RotatedImageProxy* picture = holder.GetProxy();
    const wxSize inner = element.GetInnerSize();
    const wxSize size = picture->GetSize();
    // This is the part of the picture shown in the box's inner size. A non-positive width, or a
    // picture without area, keeps the picture whole.
    wxRect source = holder.GetSourceRectFor(inner, size);
    if (source.width <= 0 || !HasArea(size))
        return false;
    // One row more than the source is taken, then clipped to the picture's bottom below.
    int height = source.height + 1;
    wxSize target;
    // Take a box 300 wide over a 600-wide source: 300 × 100 / 600 gives 50, which is under 80. The
    // crop is then scaled to at most the box's size, and the box's width becomes the crop width.
    if (inner.x * 100 / source.width < 80) {
        target = wxSize(std::min(source.width, inner.x), std::min(height, inner.y));
        cropWidth = inner.x;
    } else if (source.width * 100 / size.x < 80 || height * 100 / size.y < 80) {
        target = wxSize(source.width, height);
        cropWidth = source.width;
    } else {
        return false;
    }
    // The source is clipped to the picture's right and bottom edges before scaling.
    if (source.x + source.width > size.x)
        source.width = size.x - source.x;
    if (source.y + height > size.y)
        height = size.y - source.y;
    source.height = height;

    wxString path;
    stored = m_packager.CreateTempFile(path, element.IsBackground());
    // The scale quality is 4 only for this one scaling and is restored right after it.
    const int quality = GetImageScaleQuality();
    SetImageScaleQuality(4);
    picture->Release(ImageProxy::kReleaseAll);
    wxImage* image = picture->GetScaledImage(source, target);
    SetImageScaleQuality(quality);
    // Pictures with alpha are saved as PNG and others as JPEG at quality 90. They have distinct
    // error codes, 2004 and 2001, each reporting the temporary folder's free space.
    const bool alpha = image && image->HasAlpha();
    bool saved = false;
    if (image && image->IsOk()) {
        image->SetOption(wxS("quality"), 90);
        saved = image->SaveFile(path, alpha ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_JPEG);
    }
    if (!saved)
        m_packager.GetErrors().Add(wxString::Format(alpha ? wxS("2004 Fehler beim Exportieren von %s, freier Speicherplatz: %lu MB")
                                                          : wxS("2001 Fehler beim Exportieren von %s, freier Speicherplatz: %lu MB"),
                                                    picture->GetFileName(), static_cast<unsigned long>(GetTempFolderFreeSpace())));
    // The answer is true once a crop was chosen, even when its save failed; a failure shows only
    // in the error list.
    return true;
}

bool BookSaver::Loads(RotatedImageProxy& picture)
{
    // A file's proxy asks the packager's cache, which looks at each file
    // once and reads a folder that holds many of them at once.
    if (FileImageProxy* file = picture.GetFileProxy())
        return file->IsOkAsking(m_packager.GetFiles());
    return picture.IsOk();
}

bool BookSaver::ShowsStoredCopy(RotatedImageProxy& picture, const wxString& stored) const
{
    // An empty stored name, or a package for transfer, never makes the box show a stored copy.
    if (stored.empty() || m_packager.IsForTransfer())
        return false;
    // A file's proxy compares with the name the save has just read where it can.
    if (const FileImageProxy* file = picture.GetFileProxy())
        return !file->IsOriginalFileName(stored);
    // Without a file proxy, a stored name that differs from the original file name means the box
    // now shows a copy.
    return stored != picture.GetOriginalFileName();
}

void BookSaver::VisitGraphics(GraphicsElement& element)
{
    m_writer.OpenTag("GraphicsElement");
    WriteGeometry(element);
    m_writer.AddAttribute("opacity", Unsigned(element.GetOpacity()));
    // A box without a graphic writes an empty file attribute.
    m_writer.AddAttribute("file", element.GetGraphic() ? element.GetGraphic()->GetName() : wxString());
    m_writer.CloseTag(true);
}
