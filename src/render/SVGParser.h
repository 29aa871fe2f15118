// Reads the SVG subset the program uses into an AGGPathRenderer: the svg
// viewBox; g, path, rect, line, polyline and polygon with their painting
// attributes (fill, stroke, opacities, width, join, cap, miter limit, style,
// transform). Unknown elements and attributes are skipped; anything known that
// cannot be read throws agg::svg::exception, and so does malformed XML.
#pragma once

#include <expat.h>

#include <array>
#include <exception>
#include <string>

class AGGPathRenderer;

class SVGParser
{
public:
    explicit SVGParser(AGGPathRenderer& graphic) : m_graphic(graphic) {}

    // Parses the bytes in one pass, then sets the graphic's bounds.
    void Parse(const char* data, int length);

private:
    static void XMLCALL OnStartElement(void* self, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL OnEndElement(void* self, const XML_Char* name);
    void StartElement(const std::string& name, const char** attributes);
    void EndElement(const std::string& name);
    // Keeps the first error of a handler and stops expat; Parse rethrows it.
    template <class Handler>
    void Guarded(Handler handler);

    void ReadViewBox(const char** attributes);
    void ReadGroup(const char** attributes);
    void ReadPath(const char** attributes);
    void ReadRect(const char** attributes);
    void ReadLine(const char** attributes);
    void ReadPoly(const char** attributes, bool close);
    // Applies the painting attributes and reads the four named numbers (0
    // when absent).
    std::array<double, 4> ReadGeometry(const char** attributes, const std::array<const char*, 4>& names);

    // Applies a painting attribute; false when name is none.
    bool ApplyAttribute(const std::string& name, const std::string& value, bool inStyle = false);
    void ApplyStyle(const std::string& style);
    void ApplyTransform(const char* text);
    void ReadPathData(const char* data);
    void ReadPoints(const char* points, bool close);

    AGGPathRenderer& m_graphic;
    XML_Parser m_parser = nullptr;
    std::exception_ptr m_error;
    bool m_insidePath = false;
    double m_viewBox[4] = {0, 0, 0, 0};
};
