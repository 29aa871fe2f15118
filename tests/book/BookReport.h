// What a reader made of a book file, written out the way a person writes it
// by hand from the file format's tables: the book's layout, creation time,
// folders, options and billing name, then every spread, page and spine in
// the order the book file holds them, each box with every value the file
// can give it. It reads the book's own state, never the writer's, so that a
// hand-written report ties the reader to the format. Picture files inside
// the document's folder are named relative to it.
#pragma once

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/spreads/FacingCoverPages.h"
#include "catalogue/PageLayout.h"
#include "render/ColorEffect.h"
#include "render/ColorTransformation.h"
#include "render/BuiltinObjects.h"
#include "render/Gradient.h"
#include "render/Graphic.h"
#include "render/ImageMirror.h"
#include "render/ImageRotation.h"
#include "render/RotatedImageProxy.h"
#include "render/Shape.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <ctime>
#include <initializer_list>
#include <string>

// The report is collected in m_text as one line per item. Of writes the header, and then the
// root's Accept calls the Begin, Visit and End methods below in the order the book file holds the
// nodes.
class BookReport : public BookNodeVisitor
{
public:
    // A creation time from readAt on is given as "at reading": the book's
    // own time of making, where the file gave none.
    static std::string Of(Book& book, const wxString& documentFolder, time_t readAt)
    {
        BookReport report(documentFolder, readAt);
        report.Header(book);
        // Accept drives every method below. Nothing else is visited after the header.
        book.GetRoot().Accept(report);
        // The report is returned as UTF-8, ready to compare with a hand-written file.
        return report.m_text.utf8_string();
    }

    void BeginSpread(FacingPages& spread) override { Line(spread.HasCommonBackground() ? "spread common" : "spread"); }
    void BeginCoverSpread(FacingCoverPages& spread) override
    {
        Line(spread.HasCommonBackground() ? "cover spread common" : "cover spread");
    }
    void BeginPage(BookPage& page) override
    {
        // This flag tells VisitBackground whether a background belongs to a page or spine, or to
        // the cover spread.
        m_inContainer = true;
        // The page number is the root's index for this page. Pages that are not editable get "
        // locked".
        Line(wxString::Format("page %u kind=%d%s background=%s", page.GetRoot().GetPageIndex(&page),
                              page.GetPageKind(), page.IsEditable() ? "" : " locked",
                              Colour(page.GetBackgroundColour())));
    }
    // The flag is cleared after each page, so a spread background visited later is reported as a
    // spread's.
    void EndPage(BookPage&) override { m_inContainer = false; }
    void BeginSpine(Spine& spine) override
    {
        m_inContainer = true;
        Line("spine background=" + Colour(spine.GetBackgroundColour()));
    }
    void EndSpine(Spine&) override { m_inContainer = false; }
    // A page's or the spine's picture background, or the cover spread's.
    void VisitBackground(ImageElement& background) override
    {
        // An empty background writes no line. Backgrounds are reported without position and size.
        if (!background.IsEmpty())
            Line((m_inContainer ? "  background " : "spread background ") + Frame(background, false) +
                 Picture(background));
    }
    void VisitImage(ImageElement& box) override { Line("  image " + Frame(box, true) + Picture(box)); }
    void VisitGraphics(GraphicsElement& box) override
    {
        // A clip-art box with no graphic is reported as "graphic=none".
        const Graphic* graphic = box.GetGraphic().get();
        Line("  graphics " + Frame(box, true) + " graphic=" + (graphic ? graphic->GetName() : wxString("none")));
    }
    void VisitText(TextElement& box) override
    {
        const TextBlock& block = box.GetTextBlock();
        const wxFont& font = box.GetFont();
        // When the font's face was not available, the missing face name is reported instead of the
        // face actually used.
        const wxString face = box.GetMissingFaceName().empty() ? font.GetFaceName() : "missing " + box.GetMissingFaceName();
        wxString text = block.GetText();
        // Backslashes must be doubled first. Otherwise the backslashes added for newlines and
        // quotes would be doubled too: a newline becomes the two characters \n, and a quote
        // becomes \".
        text.Replace("\\", "\\\\");
        text.Replace("\n", "\\n");
        text.Replace("\"", "\\\"");
        Line(wxString::Format("  text %s bgcolor=%s font=\"%s\" size=%d style=%d weight=%d lineheight=%d color=%s "
                              "align=%d valign=%d text=\"%s\"",
                              Frame(box, true), Colour(box.GetBackgroundColour()), face, font.GetPointSize(),
                              static_cast<int>(font.GetStyle()), font.GetNumericWeight(), block.GetLineHeight(),
                              Colour(block.GetColour()), block.GetHorizontalAlignment(),
                              block.GetVerticalAlignment(), text));
    }

private:
    // The trailing "/" keeps a folder "/doc" from matching "/document/a.jpg". A path
    // "/doc/p/a.jpg" is reported as "p/a.jpg".
    BookReport(const wxString& documentFolder, time_t readAt) : m_folder(documentFolder + "/"), m_readAt(readAt) {}

    void Header(Book& book)
    {
        const BookRoot& root = book.GetRoot();
        const time_t created = book.GetCreationTime();
        // A missing layout variant is reported as "none". A creation time at or after readAt is
        // reported as "at reading", since the book got that time when it was made during reading.
        Line(wxString::Format("book layout=%s variant=%s cover=%s created=%s", root.GetPageLayout().GetName(),
                              root.GetLayoutVariant() ? root.GetLayoutVariant()->GetName() : wxString("none"),
                              root.GetCover().GetName(),
                              created >= m_readAt ? wxString("at reading")
                                                  : wxString::Format("%lld", static_cast<long long>(created))));
        for (size_t i = 0; i < book.GetFolderCount(); ++i)
            Line("folder \"" + book.GetFolder(i) + "\"");
        const BookOptions& options = root.GetOptions();
        for (size_t i = 0; i < options.GetCount(); ++i)
            Line("option " + options.GetNameAt(i) + "=" + options.GetValueAt(i));
        // Only the first and last names of the billing address are reported.
        const CustomerAddress& billing = book.GetCustomerData().GetBillingAddress();
        Line("customer \"" + billing.GetFirstname() + "\" \"" + billing.GetLastname() + "\"");
    }

    void Line(const wxString& line) { m_text << line << "\n"; }

    static wxString Colour(const wxColour& colour)
    {
        // A colour that is not set is reported as "none". Otherwise it is six lowercase hex
        // digits, so wxColour(0x12, 0xab, 0xef) is reported as "12abef".
        return colour.IsOk() ? wxString::Format("%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue())
                             : wxString("none");
    }

    static wxString Frame(const Element& box, bool withGeometry)
    {
        wxString frame;
        // Position and size are printed only for boxes. Angle, border and opacity are printed for
        // every element.
        if (withGeometry)
            frame << wxString::Format("at=%d,%d size=%d,%d ", box.GetPosition().x, box.GetPosition().y,
                                      box.GetSize().x, box.GetSize().y);
        return frame << wxString::Format("angle=%d border=%d bordercolor=%s opacity=%d", box.GetAngle(),
                                         box.GetBorderWidth(), Colour(box.GetBorderColour()), box.GetOpacity());
    }

    // The key of the file format's table that finds the object, or its
    // name for a key outside the table; "none" for none.
    template <class Object>
    static wxString KeyOf(const Object* object, Object* (*find)(const wxString&),
                          std::initializer_list<const char*> keys)
    {
        if (!object)
            return "none";
        // Each key is looked up in turn and compared with the object by pointer, so the first key
        // whose lookup gives this very object is reported.
        for (const char* key : keys) {
            if (find(key) == object)
                return key;
        }
        // An object that none of the keys finds is reported by its own name.
        return object->GetName();
    }

    static wxString GradientKeyOf(const Gradient* gradient)
    {
        // Every non-empty set of the edges l, r, t, b, their initials in that order.
        for (int edges = 1; edges <= 15; ++edges) {
            wxString key;
            for (int edge = 0; edge < 4; ++edge) {
                if (edges & (1 << edge))
                    key += "lrtb"[edge];
            }
            // A null gradient skips every lookup and falls through to "none".
            if (gradient && FindGradient(key) == gradient)
                return key;
        }
        return gradient ? gradient->GetName() : wxString("none");
    }

    wxString Relative(const wxString& path) const
    {
        wxString rest;
        // The path is made relative only when it starts with the folder; otherwise it is reported
        // in full.
        return path.StartsWith(m_folder, &rest) ? rest : path;
    }

    wxString Picture(ImageElement& box) const
    {
        const ImageHolder& holder = box.GetImageHolder();
        RotatedImageProxy* picture = holder.GetProxy();
        if (!picture)
            return " picture=none";
        const wxDateTime* time = picture->GetModificationTime();
        // A missing time is reported as "unknown", an invalid one as "invalid", and any other as
        // its seconds.
        const wxString lastMod = !time ? wxString("unknown")
                                 : time->IsValid() ? wxString::Format("%lld", static_cast<long long>(time->GetTicks()))
                                                   : wxString("invalid");
        wxString effect;
        if (const ColorEffect* colours = holder.GetColorEffect()) {
            for (size_t i = 0; i < colours->GetTransformationCount(); ++i) {
                const ColorTransformation* step = colours->GetTransformation(i);
                // Steps are joined with commas. A step's value is added in parentheses, such as
                // "(1.5)", only when it is not 0, so a value of 0 prints like a step with no
                // value.
                effect << (i ? "," : "") << step->GetName();
                if (step->GetValue() != 0)
                    effect << wxString::Format("(%g)", step->GetValue());
            }
        }
        // Both crop offset coordinates are printed, but of the crop size only the width is.
        return wxString::Format(" picture=%s original=%s lastMod=%s rotate=%s mirror=%s effect=%s shape=%s "
                                "gradient=%s offset=%d,%d width=%d",
                                Relative(picture->GetFileName()), Relative(picture->GetOriginalFileName()), lastMod,
                                KeyOf(holder.GetRotation(), &FindImageRotation, {"right", "180", "left"}),
                                KeyOf(holder.GetMirror(), &FindImageMirror, {"h", "v", "both"}),
                                effect.empty() ? wxString("none") : effect,
                                KeyOf(holder.GetShape(), &FindShape, {"ellipse", "heart", "star", "rounded", "flower"}),
                                GradientKeyOf(holder.GetGradient()), holder.GetCropOffset().x,
                                holder.GetCropOffset().y, holder.GetCropSize().x);
    }

    // The document folder with a trailing "/", used as the prefix that Relative strips.
    wxString m_folder;
    // The time from which a creation time is reported as "at reading".
    time_t m_readAt;
    wxString m_text;
    // Set while a page or spine is open, and cleared by EndPage and EndSpine.
    bool m_inContainer = false;
};
