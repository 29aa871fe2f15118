// The keywords of the layout file and the values they stand for: product
// types, page positions, cover types, frame types, background types and the
// selection kinds of user options. Every parse operation compares exactly
// (case-sensitive); on a match it stores the value (when the pointer is not
// null) and answers true, otherwise it leaves the value as it was.
#pragma once

#include <wx/string.h>

// The product a layout makes; its keyword is also the registry name of the
// product's work mode.
enum class ProductType { Book = 0, Calendar, Postcard, Greetingcard, Foldingcard, Flipchart, Canvas };

// Page positions as bits. Masks of several positions are ORed together.
struct PageRange {
    enum : int {
        First = 1,
        Last = 2,
        Left = 4,
        Right = 8,
        Front = 16,
        Back = 32,
        ContentLeft = Last | Left,
        ContentRight = First | Right,
        Content = First | Last | Left | Right,
        Cover = Front | Back,
        AllLeft = Last | Left | Front,
        AllRight = First | Right | Back,
        All = 63
    };
};

enum class CoverType { None = 0, Page, Pages, Hard, Facing, Vertical, Soft, Layflat, Duplex };

// A frame becomes a picture element or a text element.
enum class FrameType { Image = 0, Text };

enum class BackgroundType { Colour = 0, Image };

enum class OptionSelection { Single = 0, Multiple, Custom };

// "Lorvanta", "Kalender", ...; the empty text for any other value.
wxString ProductTypeName(int type);
bool ParseProductType(const wxString& text, ProductType* type);

// "first", "content-left", "all", ...: single positions and fixed combinations.
bool ParsePageRange(const wxString& text, int* mask);

// "none", "page", "pages", ...; the empty text for any other value.
wxString CoverTypeName(int type);
bool ParseCoverType(const wxString& text, CoverType* type);

bool ParseFrameType(const wxString& text, FrameType* type);
bool ParseBackgroundType(const wxString& text, BackgroundType* type);
bool ParseOptionSelection(const wxString& text, OptionSelection* selection);
