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
#include "catalogue/AttributeList.h"
#include "foundation/FileUtils.h"
#include "foundation/ObjectDirectory.h"
#include "foundation/XMLExportable.h"
#include "foundation/XMLWriter.h"
#include "render/ColourFunctions.h"
#include "render/FontRegistry.h"
#include "render/Gradient.h"
#include "render/Graphic.h"
#include "render/ImageCache.h"
#include "render/ImageMirror.h"
#include "render/ImageProxyFactory.h"
#include "render/ImageRotation.h"
#include "render/RotatedImageProxy.h"
#include "render/Shape.h"

#include <wx/image.h>

#include <algorithm>

namespace {

// The key a registered object is stored under; empty for none.
wxString KeyOf(wxObject* object)
{
    if (!object)
        return wxString();
    const wxString& key = ObjectDirectory::GetName(object);
    return key == wxS("none") ? wxString() : key;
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
    const wxLongLong seconds = time->GetValue() / 1000;
    if (seconds < 0 || seconds >= 2147483647)
        return 0xFFFFFFFFu;
    return static_cast<unsigned>(seconds.GetValue());
}

} // namespace

BookSaver::BookSaver(XMLWriter& writer, BookPackager& packager, ImageProxyFactory* imageProxyFactory)
    : m_writer(writer), m_packager(packager), m_imageProxyFactory(imageProxyFactory)
{
}

void BookSaver::BeginRoot(BookRoot& root)
{
    BookOptions options = root.GetOptions();
    options.WriteXML(m_writer);
    AttributeList attributes;
    attributes.Add(L"pageLayout", root.GetPageLayout().GetName())
        .Add(L"variant", root.GetLayoutVariant() ? root.GetLayoutVariant()->GetName() : wxString())
        .Add(L"cover", root.GetCover().GetName());
    m_writer.StartElement(L"Pages", attributes.Get(), false);
}

void BookSaver::EndRoot(BookRoot&)
{
    m_writer.EndElement(L"Pages");
}

void BookSaver::StartContainer(const wchar_t* name, ElementContainer& container)
{
    const FacingPages* spread = container.GetOwnerSpread();
    AttributeList attributes;
    attributes.Add(L"background", BookValues::FormatBackground(container.GetBackgroundColour()))
        .Add(L"spreadImage", XMLExportable::FormatBool(spread && spread->HasCommonBackground()));
    m_writer.StartElement(name, attributes.Get(), false);
}

void BookSaver::BeginSpine(Spine& spine)
{
    StartContainer(L"Spine", spine);
}

void BookSaver::EndSpine(Spine&)
{
    m_writer.EndElement(L"Spine");
}

void BookSaver::BeginPage(BookPage& page)
{
    StartContainer(IsCoverKind(page.GetPageKind()) ? L"Cover" : L"Page", page);
}

void BookSaver::EndPage(BookPage& page)
{
    m_writer.EndElement(IsCoverKind(page.GetPageKind()) ? L"Cover" : L"Page");
}

void BookSaver::VisitBackground(ImageElement& background)
{
    if (background.IsValid() && !background.IsEmpty())
        VisitImage(background);
}

void BookSaver::AddGeometry(AttributeList& attributes, const Element& element)
{
    attributes.Add(L"posX", element.GetPosition().x)
        .Add(L"posY", element.GetPosition().y)
        .Add(L"sizeX", static_cast<unsigned long>(static_cast<unsigned>(element.GetSize().x)))
        .Add(L"sizeY", static_cast<unsigned long>(static_cast<unsigned>(element.GetSize().y)))
        .Add(L"angle", static_cast<unsigned long>(static_cast<unsigned>(element.GetAngle())))
        .Add(L"border", static_cast<unsigned long>(static_cast<unsigned>(element.GetBorderWidth())))
        .Add(L"bordercolor", ColourToHex(element.GetBorderColour()));
}

void BookSaver::VisitText(TextElement& element)
{
    if (m_packager.ExportsTextAsImages()) {
        WriteTextAsImage(element);
        return;
    }
    const wxFont& font = element.GetFont();
    const TextBlock& block = element.GetTextBlock();
    AttributeList attributes;
    AddGeometry(attributes, element);
    attributes.Add(L"bgcolor", ColourToHex(element.GetBackgroundColour()))
        .Add(L"opacity", static_cast<unsigned long>(static_cast<unsigned>(element.GetOpacity())))
        .Add(L"font", MapFontFace(font.GetFaceName()))
        .Add(L"size", static_cast<unsigned long>(static_cast<unsigned>(font.GetPointSize())))
        .Add(L"style", static_cast<unsigned long>(static_cast<unsigned>(font.GetStyle())))
        .Add(L"weight", static_cast<unsigned long>(static_cast<unsigned>(font.GetNumericWeight())))
        .Add(L"lineheight", static_cast<unsigned long>(static_cast<unsigned>(block.GetLineHeight())))
        .Add(L"color", ColourToHex(block.GetColour()))
        .Add(L"align", BookValues::FormatAlignment(block.GetHorizontalAlignment()))
        .Add(L"valign", BookValues::FormatAlignment(block.GetVerticalAlignment()));
    m_writer.StartElement(L"TextElement", attributes.Get(), false);
    m_writer.WriteCData(element.GetText().wc_str());
    m_writer.EndElement(L"TextElement");
}

void BookSaver::WriteTextAsImage(TextElement& element)
{
    wxString path;
    const wxString stored = m_packager.CreateTempFile(path, false);
    const wxImage picture = element.RenderToImage();
    if (!picture.IsOk() || !picture.SaveFile(path, wxBITMAP_TYPE_PNG))
        m_packager.GetErrors().Add(wxS("2003 Fehler beim Exportieren einer Textbox."));
    AttributeList attributes;
    AddGeometry(attributes, element);
    attributes.Add(L"file", stored);
    m_writer.StartElement(L"ImageElement", attributes.Get(), true);
}

void BookSaver::VisitImage(ImageElement& element)
{
    wxPoint cropOffset;
    int cropWidth = 0;
    bool exported = false;
    const wxString stored = StorePicture(element, cropOffset, cropWidth, exported);
    ImageHolder& holder = element.GetImageHolder();
    RotatedImageProxy* picture = element.IsEmpty() ? nullptr : holder.GetProxy();
    AttributeList attributes;
    AddGeometry(attributes, element);
    attributes.Add(L"opacity", static_cast<unsigned long>(static_cast<unsigned>(element.GetOpacity())))
        .Add(L"file", stored)
        .Add(L"lastMod", static_cast<unsigned long>(picture && !exported ? LastModified(*picture) : 0))
        .Add(L"offsetX", static_cast<unsigned long>(static_cast<unsigned>(cropOffset.x)))
        .Add(L"offsetY", static_cast<unsigned long>(static_cast<unsigned>(cropOffset.y)))
        .Add(L"width", static_cast<unsigned long>(static_cast<unsigned>(cropWidth)))
        .Add(L"rotate", exported ? wxString() : KeyOf(holder.GetRotation()))
        .Add(L"mirror", exported ? wxString() : KeyOf(holder.GetMirror()))
        .Add(L"effect", exported ? wxString() : BookValues::FormatEffect(holder.GetColorEffect()))
        .Add(L"shape", KeyOf(holder.GetShape()))
        .Add(L"gradient", KeyOf(holder.GetGradient()));
    const wxString original = picture ? picture->GetOriginalFileName() : wxString();
    const bool switchToCopy = picture && !stored.empty() && !m_packager.IsForTransfer() && stored != original;
    if (switchToCopy)
        attributes.Add(L"origFile", original);
    m_writer.StartElement(element.IsBackground() ? L"BackgroundElement" : L"ImageElement", attributes.Get(), true);
    if (switchToCopy)
        SwitchToStoredCopy(element, stored);
}

wxString BookSaver::StorePicture(ImageElement& element, wxPoint& cropOffset, int& cropWidth, bool& exported)
{
    const ImageHolder& holder = element.GetImageHolder();
    cropOffset = holder.GetCropOffset();
    cropWidth = holder.GetCropSize().x;
    if (!HasArea(element.GetInnerSize()) || element.IsEmpty())
        return wxString();
    RotatedImageProxy* picture = holder.GetProxy();
    if (!element.IsValid()) {
        m_packager.GetErrors().Add(wxString::Format(wxS("2002 Fehler beim Exportieren von %s."), picture->GetFileName()));
        return picture->GetFileName();
    }
    wxString stored;
    if (m_packager.ExportsCroppedImages() && ExportCrop(element, stored, cropWidth)) {
        cropOffset = wxPoint(0, 0);
        exported = true;
        return stored;
    }
    return m_packager.AddFile(picture->GetFileName(), picture->GetOriginalFileName(), element.IsBackground());
}

bool BookSaver::ExportCrop(ImageElement& element, wxString& stored, int& cropWidth)
{
    const ImageHolder& holder = element.GetImageHolder();
    RotatedImageProxy* picture = holder.GetProxy();
    const wxSize inner = element.GetInnerSize();
    const wxSize size = picture->GetSize();
    wxRect source = holder.GetSourceRectFor(inner, size);
    if (source.width <= 0 || !HasArea(size))
        return false;
    int height = source.height + 1;
    wxSize target;
    if (inner.x * 100 / source.width < 80) {
        target = wxSize(std::min(source.width, inner.x), std::min(height, inner.y));
        cropWidth = inner.x;
    } else if (source.width * 100 / size.x < 80 || height * 100 / size.y < 80) {
        target = wxSize(source.width, height);
        cropWidth = source.width;
    } else {
        return false;
    }
    if (source.x + source.width > size.x)
        source.width = size.x - source.x;
    if (source.y + height > size.y)
        height = size.y - source.y;
    source.height = height;

    wxString path;
    stored = m_packager.CreateTempFile(path, element.IsBackground());
    const int quality = GetImageScaleQuality();
    SetImageScaleQuality(4);
    picture->Release(ImageProxy::kReleaseAll);
    wxImage* image = picture->GetScaledImage(source, target);
    SetImageScaleQuality(quality);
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
    return true;
}

void BookSaver::SwitchToStoredCopy(ImageElement& element, const wxString& stored)
{
    ImageHolder& holder = element.GetImageHolder();
    ImageProxy* copy = m_imageProxyFactory->GetProxy(stored, holder.GetProxy()->GetOriginalFileName(), wxBITMAP_TYPE_ANY);
    copy->Release(ImageProxy::kReleaseDeep);
    holder.SetImage(copy);
}

void BookSaver::VisitGraphics(GraphicsElement& element)
{
    AttributeList attributes;
    AddGeometry(attributes, element);
    attributes.Add(L"opacity", static_cast<unsigned long>(static_cast<unsigned>(element.GetOpacity())))
        .Add(L"file", element.GetGraphic() ? element.GetGraphic()->GetName() : wxString());
    m_writer.StartElement(L"GraphicsElement", attributes.Get(), true);
}
