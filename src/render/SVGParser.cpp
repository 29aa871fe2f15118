/*
 * Drives expat over an SVG document and turns each supported element into calls on the
 * AGGPathRenderer. Parse installs the static callbacks, which route through Guarded to
 * StartElement and EndElement. Start handlers open a path on the renderer, apply painting
 * attributes through ApplyAttribute (and ApplyStyle for style text), and feed geometry through
 * ReadPathData, ReadPoints or fixed corner lists before ending the path. Group state is pushed
 * when a g starts and popped when it ends, so the renderer's state follows expat's balanced
 * element events. An exception in any handler is stored and stops expat, and Parse rethrows it
 * once XML_Parse returns.
 */
#include "render/SVGParser.h"

#include "render/AGGPathRenderer.h"
#include "render/PathTokenizer.h"
#include "render/SVGColours.h"
#include "render/SVGException.h"
#include "render/SVGNumber.h"
#include "render/SVGTransform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <memory>

namespace {

// Lets the unique_ptr in Parse free the expat parser on every exit, including a rethrown handler
// error.
struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

bool IsSpace(char c)
{
    // The cast keeps chars above 127 from reaching isspace as negative values, which the C library
    // does not accept.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Strips leading and trailing whitespace; an all-space string gives an empty one.
std::string Trim(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Attribute numbers are read as atof reads them after leading spaces.
double Number(const std::string& value)
{
    return ParseSVGNumber(value.c_str());
}

// The value of a keyword attribute from a table, or -1 when it is none.
int Keyword(const std::string& value, std::initializer_list<std::pair<const char*, int>> table)
{
    // Matching is exact and case-sensitive, and the first equal entry wins; -1 lets callers keep
    // the current setting for an unknown word.
    for (const auto& entry : table) {
        if (value == entry.first)
            return entry.second;
    }
    return -1;
}

// The first number of a path command and the further ones it asks for.
struct Arguments {
    double v[6];
};

Arguments ReadArguments(PathTokenizer& tokens, char command, int count)
{
    // The tokenizer must already hold the command's first number; a command given with no number
    // throws.
    if (!tokens.HasNumber())
        throw agg::svg::exception("parse_path: Unexpected end of path");
    // Zero-filled, so slots past count read as 0; callers ask for at most six.
    Arguments args{};
    args.v[0] = tokens.GetLastNumber();
    for (int i = 1; i < count; ++i)
        args.v[i] = tokens.NextArgument(command);
    return args;
}

}

void SVGParser::Parse(const char* data, int length)
{
    // A negative length is refused before any parser is made.
    if (length < 0)
        throw agg::svg::exception("Invalid data length");
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser)
        throw agg::svg::exception("Couldn't allocate memory for parser");
    // m_parser is only meaningful during this call, because the parser is freed when Parse
    // returns; Guarded uses it to stop expat.
    m_parser = parser.get();
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, OnStartElement, OnEndElement);
    // XML_TRUE marks these bytes as the whole document, so an unclosed element is reported here
    // instead of being awaited.
    const XML_Status status = XML_Parse(m_parser, data, length, XML_TRUE);
    // Checked before status: stopping expat from a handler makes XML_Parse fail with an abort
    // code, and the handler's own exception says more.
    if (m_error)
        std::rethrow_exception(m_error);
    if (status != XML_STATUS_OK) {
        throw agg::svg::exception(std::string(XML_ErrorString(XML_GetErrorCode(m_parser))) + " at line " +
                                  std::to_string(XML_GetCurrentLineNumber(m_parser)) + "\n");
    }
    // m_viewBox starts at zeros, so a document whose svg has no viewBox gives bounds 0, 0, 0, 0.
    m_graphic.SetBounds(m_viewBox[0], m_viewBox[1], m_viewBox[2], m_viewBox[3]);
}

template <class Handler>
void SVGParser::Guarded(Handler handler)
{
    // Expat may still report an element after being stopped.
    if (m_error)
        return;
    try {
        handler();
    } catch (...) {
        m_error = std::current_exception();
        // Stops without the option to resume; the m_error check above drops any event expat still
        // delivers.
        XML_StopParser(m_parser, XML_FALSE);
    }
}

void XMLCALL SVGParser::OnStartElement(void* self, const XML_Char* name, const XML_Char** attributes)
{
    // self is the SVGParser that Parse registered as user data.
    SVGParser* parser = static_cast<SVGParser*>(self);
    parser->Guarded([&] { parser->StartElement(name, attributes); });
}

void XMLCALL SVGParser::OnEndElement(void* self, const XML_Char* name)
{
    SVGParser* parser = static_cast<SVGParser*>(self);
    parser->Guarded([&] { parser->EndElement(name); });
}

void SVGParser::StartElement(const std::string& name, const char** attributes)
{
    // Unlisted elements are ignored, but expat still reports their children, which are read as
    // usual.
    if (name == "svg")
        ReadViewBox(attributes);
    else if (name == "g")
        ReadGroup(attributes);
    else if (name == "path")
        ReadPath(attributes);
    else if (name == "rect")
        ReadRect(attributes);
    else if (name == "line")
        ReadLine(attributes);
    else if (name == "polyline")
        ReadPoly(attributes, false);
    else if (name == "polygon")
        ReadPoly(attributes, true);
}

void SVGParser::EndElement(const std::string& name)
{
    // Pops what ReadGroup pushed; expat pairs every end with its start, so pushes and pops
    // balance.
    if (name == "g")
        m_graphic.PopAttributes();
    else if (name == "path")
        m_insidePath = false;
}

void SVGParser::ReadViewBox(const char** attributes)
{
    // expat gives attributes as a null-terminated array of name, value pairs, hence the step of
    // two.
    for (const char** a = attributes; *a; a += 2) {
        if (std::strcmp(a[0], "viewBox") != 0)
            continue;
        std::vector<double> numbers;
        // The numbers read from the viewBox text are copied into m_viewBox from its first entry.
        ReadNumberRuns(a[1], a[1] + std::strlen(a[1]), 4, numbers);
        std::copy(numbers.begin(), numbers.end(), m_viewBox);
    }
}

void SVGParser::ReadGroup(const char** attributes)
{
    // Pushed before the attributes are applied, so the group's settings are undone by the pop in
    // EndElement.
    m_graphic.PushAttributes();
    for (const char** a = attributes; *a; a += 2)
        ApplyAttribute(a[0], a[1]);
}

void SVGParser::ReadPath(const char** attributes)
{
    // Only path sets m_insidePath, so a path inside a path throws, while a rect or line inside a
    // path does not.
    if (m_insidePath)
        throw agg::svg::exception("start_element: Nested path");
    m_insidePath = true;
    m_graphic.BeginPath();
    for (const char** a = attributes; *a; a += 2) {
        if (std::strcmp(a[0], "d") == 0)
            ReadPathData(a[1]);
        else
            ApplyAttribute(a[0], a[1]);
    }
    m_graphic.EndPath();
}

std::array<double, 4> SVGParser::ReadGeometry(const char** attributes, const std::array<const char*, 4>& names)
{
    std::array<double, 4> values = {0, 0, 0, 0};
    for (const char** a = attributes; *a; a += 2) {
        // Painting attributes are consumed first; only the remaining names are compared with the
        // four geometry names.
        if (ApplyAttribute(a[0], a[1]))
            continue;
        for (size_t i = 0; i < names.size(); ++i) {
            if (std::strcmp(a[0], names[i]) == 0)
                values[i] = Number(a[1]);
        }
    }
    return values;
}

void SVGParser::ReadRect(const char** attributes)
{
    m_graphic.BeginPath();
    const auto [x, y, width, height] = ReadGeometry(attributes, {"x", "y", "width", "height"});
    // A zero width or height draws nothing and skips the sign checks, so width 0 with height -5
    // still yields an empty path; otherwise a negative side throws.
    if (width != 0 && height != 0) {
        if (width < 0)
            throw agg::svg::exception("parse_rect: Invalid width: " + std::to_string(width));
        if (height < 0)
            throw agg::svg::exception("parse_rect: Invalid height: " + std::to_string(height));
        // The corners start at (x, y): x 10, y 20, width 30, height 40 gives (10,20), (40,20),
        // (40,60), (10,60), then the subpath is closed.
        m_graphic.MoveTo(x, y, false);
        m_graphic.LineTo(x + width, y, false);
        m_graphic.LineTo(x + width, y + height, false);
        m_graphic.LineTo(x, y + height, false);
        m_graphic.CloseSubpath();
    }
    m_graphic.EndPath();
}

void SVGParser::ReadLine(const char** attributes)
{
    m_graphic.BeginPath();
    const auto [x1, y1, x2, y2] = ReadGeometry(attributes, {"x1", "y1", "x2", "y2"});
    // Missing coordinates are 0, so a line with none moves to the origin and draws a line to the
    // origin.
    m_graphic.MoveTo(x1, y1, false);
    m_graphic.LineTo(x2, y2, false);
    m_graphic.EndPath();
}

void SVGParser::ReadPoly(const char** attributes, bool close)
{
    m_graphic.BeginPath();
    for (const char** a = attributes; *a; a += 2) {
        if (ApplyAttribute(a[0], a[1]))
            continue;
        // Without a points attribute the path stays empty and nothing throws.
        if (std::strcmp(a[0], "points") == 0)
            ReadPoints(a[1], close);
    }
    m_graphic.EndPath();
}

// The first pair of numbers moves, every further pair draws a line.
void SVGParser::ReadPoints(const char* points, bool close)
{
    // count grows with every number, so an odd count means an x waits for its y. For "10,20
    // 30,40", x is 10, count 2 moves to (10,20), x becomes 30, and count 4 draws to (30,40).
    PathTokenizer tokens(points);
    size_t count = 0;
    double x = 0;
    while (tokens.Next()) {
        if (!tokens.HasNumber())
            continue;
        if (count++ % 2 == 0) {
            x = tokens.GetLastNumber();
            continue;
        }
        if (count == 2)
            m_graphic.MoveTo(x, tokens.GetLastNumber(), false);
        else
            m_graphic.LineTo(x, tokens.GetLastNumber(), false);
    }
    // One number throws as too few; three numbers give count 3 and throw as odd.
    if (count < 2)
        throw agg::svg::exception("parse_poly: Too few coordinates");
    if (count % 2 != 0)
        throw agg::svg::exception("parse_poly: Odd number of coordinates");
    if (close)
        m_graphic.CloseSubpath();
}

bool SVGParser::ApplyAttribute(const std::string& name, const std::string& value, bool inStyle)
{
    if (name == "style") {
        // A style inside a style is no painting property; reading it again
        // would let a crafted file recurse without bound.
        if (!inStyle)
            ApplyStyle(value);
    } else if (name == "fill") {
        if (value == "none")
            m_graphic.SetNoFill();
        else
            m_graphic.SetFillColour(ParseSVGColour(value.c_str()));
    } else if (name == "fill-opacity") {
        m_graphic.SetFillOpacity(Number(value));
    } else if (name == "stroke") {
        if (value == "none")
            m_graphic.SetNoStroke();
        else
            m_graphic.SetStrokeColour(ParseSVGColour(value.c_str()));
    } else if (name == "stroke-width") {
        m_graphic.SetStrokeWidth(Number(value));
    } else if (name == "stroke-linecap") {
        // An unknown cap or join word leaves the current setting unchanged.
        const int cap = Keyword(value, {{"butt", 0}, {"square", 1}, {"round", 2}});
        if (cap >= 0)
            m_graphic.SetLineCap(cap);
    } else if (name == "stroke-linejoin") {
        const int join = Keyword(value, {{"miter", 0}, {"round", 2}, {"bevel", 3}});
        if (join >= 0)
            m_graphic.SetLineJoin(join);
    } else if (name == "stroke-miterlimit") {
        m_graphic.SetMiterLimit(Number(value));
    } else if (name == "stroke-opacity") {
        m_graphic.SetStrokeOpacity(Number(value));
    } else if (name == "transform") {
        // Edits the renderer's current matrix in place, putting the parsed transforms in front of
        // it.
        ApplySVGTransform(value.c_str(), m_graphic.CurrentTransform());
    } else {
        // Unknown names return false so ReadGeometry and ReadPoly can test them as geometry.
        return false;
    }
    return true;
}

// "name: value; name: value", each pair applied as an attribute.
void SVGParser::ApplyStyle(const std::string& style)
{
    size_t begin = 0;
    // The <= lets the text after the last semicolon, even an empty one, form a part; begin becomes
    // size + 1 after it and the loop ends.
    while (begin <= style.size()) {
        size_t end = style.find(';', begin);
        if (end == std::string::npos)
            end = style.size();
        const std::string part = Trim(style.substr(begin, end - begin));
        const size_t colon = part.find(':');
        const std::string name = Trim(part.substr(0, colon));
        // Without a colon the whole part is the name and the value is empty; otherwise every colon
        // and space after the first colon is skipped, so "fill::red" gives the value "red".
        size_t valueStart = colon == std::string::npos ? part.size() : colon;
        while (valueStart < part.size() && (part[valueStart] == ':' || IsSpace(part[valueStart])))
            ++valueStart;
        // Empty or unknown names fall through ApplyAttribute unused, and inStyle stops a nested
        // style from being read.
        ApplyAttribute(name, part.substr(valueStart), true);
        begin = end + 1;
    }
}

void SVGParser::ReadPathData(const char* data)
{
    PathTokenizer tokens(data);
    double startX = 0;
    double startY = 0;
    // pending is true before any drawing and after each Z.
    bool pending = true;
    // Every drawing command after a close (or at the start) first moves to
    // the subpath's start point.
    auto startSubpath = [&] {
        if (!pending)
            return;
        m_graphic.MoveTo(startX, startY, false);
        pending = false;
    };
    while (tokens.Next()) {
        const char command = tokens.GetLastCommand();
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M': {
            const Arguments a = ReadArguments(tokens, command, 2);
            // A moveto inside an open subpath goes to the renderer as given; only the first one,
            // or one after Z, fixes the subpath start.
            if (!pending) {
                m_graphic.MoveTo(a.v[0], a.v[1], relative);
                break;
            }
            // A relative start adds to the previous start: "m 5 5" then "z m 2 3" starts the
            // second subpath at (7, 8).
            startX = relative ? startX + a.v[0] : a.v[0];
            startY = relative ? startY + a.v[1] : a.v[1];
            startSubpath();
            break;
        }
        case 'L': {
            const Arguments a = ReadArguments(tokens, command, 2);
            startSubpath();
            m_graphic.LineTo(a.v[0], a.v[1], relative);
            break;
        }
        case 'H': {
            const Arguments a = ReadArguments(tokens, command, 1);
            startSubpath();
            m_graphic.HorizontalLineTo(a.v[0], relative);
            break;
        }
        case 'V': {
            const Arguments a = ReadArguments(tokens, command, 1);
            startSubpath();
            m_graphic.VerticalLineTo(a.v[0], relative);
            break;
        }
        case 'C': {
            const Arguments a = ReadArguments(tokens, command, 6);
            startSubpath();
            m_graphic.CubicCurveTo(a.v[0], a.v[1], a.v[2], a.v[3], a.v[4], a.v[5], relative);
            break;
        }
        case 'S': {
            const Arguments a = ReadArguments(tokens, command, 4);
            startSubpath();
            m_graphic.SmoothCubicCurveTo(a.v[0], a.v[1], a.v[2], a.v[3], relative);
            break;
        }
        case 'Q': {
            const Arguments a = ReadArguments(tokens, command, 4);
            startSubpath();
            m_graphic.QuadraticCurveTo(a.v[0], a.v[1], a.v[2], a.v[3], relative);
            break;
        }
        case 'T': {
            const Arguments a = ReadArguments(tokens, command, 2);
            startSubpath();
            m_graphic.SmoothQuadraticCurveTo(a.v[0], a.v[1], relative);
            break;
        }
        case 'Z':
            // Z takes no arguments; pending makes the next drawing command move back to the
            // recorded start first.
            m_graphic.CloseSubpath();
            pending = true;
            break;
        case 'A':
            throw agg::svg::exception("parse_path: Command A: NOT IMPLEMENTED YET");
        default:
            throw agg::svg::exception(std::string("parse_path: Invalid Command ") + command);
        }
    }
}
