#include "ReadableWindows.h"

#include "ControlTexts.h"
#include "PointerLock.h"
#include "Screenshot.h"

#include "support/WaitForEvents.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/vscroll.h>

#include <algorithm>
#include <cstdlib>

namespace {
// How long a window may take to come on the screen.
constexpr long kShowTimeoutMs = 5000;
// Texts are quoted up to this many characters.
constexpr size_t kQuotedLength = 60;

wxString Quoted(wxString text)
{
    text.Replace("\n", " / ");
    if (text.length() > kQuotedLength)
        text = text.Left(kQuotedLength) + "...";
    return "\"" + text + "\"";
}

wxString Describe(const wxWindow& window, const wxString& text)
{
    return wxString::Format("%s \"%s\" (id %d) %s", window.GetClassInfo()->GetClassName(), window.GetName(),
                            window.GetId(), Quoted(text));
}

wxString Hex(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX);
}

// The toolkit reads a lone "&" in these controls' labels as the mark of a
// mnemonic and does not show it; "&&" shows one.
bool LosesAmpersand(const wxWindow& window)
{
    const bool native = dynamic_cast<const wxStaticText*>(&window) || dynamic_cast<const wxCheckBox*>(&window) ||
                        dynamic_cast<const wxRadioButton*>(&window) || dynamic_cast<const wxButton*>(&window);
    if (!native)
        return false;
    const wxString label = window.GetLabel();
    for (size_t i = 0; i < label.length(); ++i) {
        if (label[i] != '&')
            continue;
        if (i + 1 == label.length() || label[i + 1] != '&')
            return true;
        ++i;
    }
    return false;
}

struct ScrollAxes
{
    bool horizontal = false;
    bool vertical = false;
};

// The directions in which window scrolls its children.
ScrollAxes ScrollsChildren(const wxWindow& window)
{
    ScrollAxes axes;
    if (const auto* scrolled = dynamic_cast<const wxScrollHelperBase*>(&window)) {
        int x = 0;
        int y = 0;
        scrolled->GetScrollPixelsPerUnit(&x, &y);
        axes.horizontal = x > 0;
        axes.vertical = y > 0;
    }
    if (dynamic_cast<const wxVarVScrollHelper*>(&window))
        axes.vertical = true;
    if (dynamic_cast<const wxVarHScrollHelper*>(&window))
        axes.horizontal = true;
    return axes;
}

wxRect ClientOnScreen(const wxWindow& window)
{
    return wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
}

wxRect OnScreen(const wxWindow& window, const wxRect& rect)
{
    return wxRect(window.ClientToScreen(rect.GetPosition()), rect.GetSize());
}

// How far rect passes beyond area on the axes that are checked.
int Overshoot(const wxRect& rect, const wxRect& area, const ScrollAxes& scrolls)
{
    int beyond = 0;
    if (!scrolls.horizontal)
        beyond = std::max({beyond, area.x - rect.x, rect.GetRight() - area.GetRight()});
    if (!scrolls.vertical)
        beyond = std::max({beyond, area.y - rect.y, rect.GetBottom() - area.GetBottom()});
    return beyond;
}

class Reader
{
public:
    Reader(wxWindow& top, const TextProbe& probe) : m_top(top), m_probe(probe)
    {
        m_picture = DrawWindowPicture(&m_top);
        m_origin = m_top.GetScreenPosition();
    }

    bool HasPicture() const { return m_picture.IsOk(); }
    const wxImage& GetPicture() const { return m_picture; }
    const wxArrayString& GetProblems() const { return m_problems; }

    // Windows placed wholly outside the window (the hidden helpers of the
    // skinned dialog buttons) show nothing.
    void ReadTree(wxWindow& window)
    {
        const wxRect inside = ClientOnScreen(m_top);
        for (wxWindow* child : window.GetChildren()) {
            if (child->IsShown() && !child->IsTopLevel() && child->GetScreenRect().Intersects(inside)) {
                Read(*child);
                ReadTree(*child);
            }
        }
    }

private:
    void Read(wxWindow& window)
    {
        if (LosesAmpersand(window))
            Report(window, wxControl::RemoveMnemonics(window.GetLabel()),
                   "is shown without its \"&\" (read as a mnemonic)");
        std::vector<PlacedText> texts;
        if (!(m_probe && m_probe(window, texts)))
            PlaceControlTexts(window, texts);
        for (size_t i = 0; i < texts.size(); ++i) {
            Check(window, texts[i]);
            for (size_t j = i + 1; j < texts.size(); ++j) {
                if (texts[i].needed.Intersects(texts[j].needed))
                    Report(window, texts[i].text, "runs into " + Quoted(texts[j].text));
            }
        }
    }

    void Check(wxWindow& window, const PlacedText& text)
    {
        // A blank keeps a place for a text to come.
        if (wxString(text.text).Trim().empty())
            return;
        wxRect visible;
        if (!IsVisible(window, text, visible))
            return;
        const wxSize needed = text.needed.GetSize();
        const wxSize room = text.room.GetSize();
        if ((!text.shortened && needed.x > room.x) || needed.y > room.y)
            Report(window, text.text,
                   wxString::Format("needs %d x %d pixels, has %d x %d", needed.x, needed.y, room.x, room.y));
        if (window.IsEnabled())
            CheckContrast(window, text, visible);
    }

    // Where the room of text shows on the screen: within every ancestor's
    // client area. A text that reaches beyond one that does not scroll its
    // way is cut; one that a scrolled window has moved out of sight is not
    // looked at.
    bool IsVisible(wxWindow& window, const PlacedText& text, wxRect& visible)
    {
        const wxRect room = OnScreen(window, text.room);
        visible = room;
        bool reported = false;
        for (wxWindow* parent = window.GetParent(); parent; parent = parent->GetParent()) {
            const wxRect client = ClientOnScreen(*parent);
            const int beyond = Overshoot(room, client, ScrollsChildren(*parent));
            if (beyond > 0 && !reported) {
                Report(window, text.text,
                       wxString::Format("reaches %d pixels outside the client area of %s \"%s\"", beyond,
                                        parent->GetClassInfo()->GetClassName(), parent->GetName()));
                reported = true;
            }
            visible.Intersect(client);
            if (parent == &m_top)
                break;
        }
        return !visible.IsEmpty();
    }

    void CheckContrast(wxWindow& window, const PlacedText& text, const wxRect& visible)
    {
        TextContrast measured;
        if (text.contrast) {
            measured = text.contrast();
        } else {
            const wxRect ink = text.inkArea.IsEmpty() ? text.needed : text.inkArea;
            wxRect area = OnScreen(window, ink.Intersect(text.room)).Intersect(visible);
            area.Offset(-m_origin);
            measured = MeasureTextContrast(m_picture, area);
        }
        if (!measured.text.IsOk())
            Report(window, text.text, "does not show");
        else if (measured.ratio < kLeastContrast)
            Report(window, text.text,
                   wxString::Format("has a contrast of %.1f:1 (%s on %s)", measured.ratio, Hex(measured.text),
                                    Hex(measured.background)));
    }

    void Report(const wxWindow& window, const wxString& text, const wxString& problem)
    {
        m_problems.Add(Describe(window, text) + " " + problem);
    }

    wxWindow& m_top;
    const TextProbe& m_probe;
    wxImage m_picture;
    wxPoint m_origin;
    wxArrayString m_problems;
};

// Shown, raised and painted, with what the paints laid out painted too
// (lists place their rows' controls while they paint).
bool PutOnScreen(wxWindow& window)
{
    window.Show();
    window.Raise();
    if (!WaitForEvents([&] { return window.IsShownOnScreen(); }, kShowTimeoutMs))
        return false;
    for (int round = 0; round < 2; ++round) {
        window.Refresh();
        window.Update();
        wxYield();
    }
    return true;
}

// The toolkit draws the controls of a window without the keyboard focus in
// paler colours: the texts are looked at as the active window shows them.
// The raise gave the window the focus; it comes with the toolkit's events.
bool IsActiveWindow(wxWindow& window)
{
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&window));
    return top && WaitForEvents([top] { return top->IsActive(); }, kShowTimeoutMs);
}

wxString FileNameOf(wxString name)
{
    for (const char forbidden : {'/', '\\', ' ', '"', '&'})
        name.Replace(wxString(forbidden), "-");
    return name;
}

void SaveForLooking(const wxImage& picture, const wxString& name)
{
    const char* folder = std::getenv("LORVANTA_WINDOW_PICTURES");
    if (folder && *folder)
        picture.SaveFile(wxString::FromUTF8(folder) + "/" + FileNameOf(name) + ".png", wxBITMAP_TYPE_PNG);
}

wxString SaveFailed(const wxImage& picture, const wxString& name)
{
    wxFileName::Mkdir("failed-pictures", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString path = "failed-pictures/" + FileNameOf(name) + ".png";
    picture.SaveFile(path, wxBITMAP_TYPE_PNG);
    return wxFileName(path).GetAbsolutePath();
}
}

testing::AssertionResult IsReadable(wxWindow& window, const wxString& name, const TextProbe& probe)
{
    // The display has one keyboard focus, which each check takes: the
    // checks of parallel tests take it in turn, as the pointer is.
    const PointerLock focus;
    if (!PutOnScreen(window))
        return testing::AssertionFailure() << "window \"" << name << "\" never came on the screen";
    if (!IsActiveWindow(window))
        return testing::AssertionFailure() << "window \"" << name << "\" never took the keyboard focus";
    Reader reader(window, probe);
    if (!reader.HasPicture())
        return testing::AssertionFailure() << "window \"" << name << "\" could not be looked at";
    reader.ReadTree(window);
    SaveForLooking(reader.GetPicture(), name);
    if (reader.GetProblems().empty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "window \"" << name << "\":";
    for (const wxString& problem : reader.GetProblems())
        failure << "\n  " << problem;
    failure << "\n  (picture: " << SaveFailed(reader.GetPicture(), name) << ")";
    return failure;
}
