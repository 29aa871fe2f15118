// The program's fonts: the faces offered to the user (the tenant's font
// definitions, registered with the toolkit and the anti-aliased engine),
// their aliases, the toolkit fonts made from them, the default font and line
// height, resolution conversions, and cached toolkit pens and brushes.
//
// Registration, queries and the toolkit fonts belong to the GUI thread, with
// these exceptions: MapFontFace (anti-aliased contexts drawing thumbnails on
// a worker use it), the two unshared-font makers and GetScreenDPI may be
// called from any thread, so the registry is guarded by one lock and a new
// registration replaces it whole.
#pragma once

#include "render/FontMapping.h"

#include <wx/arrstr.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

// The largest point size the font engine draws; larger sizes are out of
// its range.
constexpr int kMaxFontPointSize = 12288;

class FontDefinitionList;
class FontInfo;
class wxDC;

// Registration.
// Replaces the folders searched for font files, and makes the fonts in each
// folder installed faces (fontconfig and the toolkit's font map learn them).
void SetFontFolders(const wxArrayString& folders);
// Rebuilds the registry from the definitions (in order) and the aliases. A
// definition is used when its face is installed and its file (a bare file
// name in one of the font folders) or its font data loads in the engine.
void RegisterFonts(const FontDefinitionList& definitions, const FontMappingMap& mappings);
// The sorted faces offered to the user. Before any registration, every
// installed face is offered as it is. GUI thread only.
const wxArrayString& GetFontFaceNames();

// Queries.
// The registered face an installed face name belongs to, or name itself.
wxString MapFontFace(const wxString& name);
// The registered face's style information, null when not registered.
FontInfo* FindFontInfo(const wxString& face);
// Chooses the nearest existing variant to weight (700 bold) and style (93
// italic), changes both to describe it and gives its installed name in face.
void SelectFontVariant(FontInfo& info, int& weight, int& style, wxString* face);
// The toolkit font of a registered face (after up to three alias steps),
// from the toolkit's global font list; null when the face is not registered.
wxFont* FindRegisteredFont(int pointSize, int family, int style, int weight, bool underlined, const wxString& face);
bool IsFontAvailable(int pointSize, int family, int style, int weight, bool underlined, const wxString& face);
// Never fails: the registered font, else the default face at that size,
// else the default font itself.
wxFont MakeFont(int pointSize, int family, int style, int weight, bool underlined, const wxString& face);

// Fonts for other threads (text boxes built while a document is read): a
// new font object that shares nothing with the GUI thread, made without the
// toolkit's font list or system settings, the registry read under its lock.
// The registry is the one the GUI thread set up; before it has one, no face
// counts as registered and the toolkit's default family stands in.
// As MakeFont, except that the fallback is the default font's face, family,
// style and weight at pointSize; available says whether the face was found.
wxFont MakeUnsharedFont(int pointSize, int family, int style, int weight, bool underlined, const wxString& face,
                        bool* available);
// The default font at pointSize.
wxFont MakeUnsharedDefaultFont(int pointSize);

// Default font and line height.
wxFont GetDefaultFont();
bool SetDefaultFont(const wxString& face, int pointSize);
int GetDefaultLineHeight();
void SetDefaultLineHeight(int percent);

// Resolutions and measures.
int GetScreenDPI();
int ScreenToDPI(int value, int dpi);
int DPIToScreen(int value, int dpi);
int GetFontDPI();
void SetFontDPI(int dpi);
int PointsToPixels(int points);
wxFont ScaleFontForScreen(const wxFont& font);
wxSize SampleTextExtent(wxDC& dc, const wxFont& font);
wxSize DefaultFontTextExtent();

// Toolkit pens and brushes shared through the toolkit's global lists.
wxBrush CachedBrush(const wxColour& colour, int style);
wxPen CachedPen(const wxColour& colour, int width, int style);
