// Reads a book file back into a book: a state machine over the file's
// elements that makes the book from the layout and cover it names, adds its
// pages, cover pages and spine, and fills their elements. Version 2 files
// and the older version 1 forms are accepted. Every refusal appends its
// message and makes the whole file invalid; parsing goes on so that all
// messages are collected, but no book is handed over.
#pragma once

#include "book/BookOptions.h"
#include "foundation/AttributeIndex.h"
#include "foundation/ErrorList.h"
#include "foundation/ParserDelegate.h"

#include <memory>

class Book;
class BookFactory;
class BookPage;
class CustomerData;
class CustomerDataParser;
class Element;
class ElementContainer;
class ImageElement;
class Spine;
class TextElement;
class SAXAttributes;
class wxClassInfo;
class wxColour;

class BookParser : public ParserDelegate
{
public:
    explicit BookParser(const BookFactory& factory);
    ~BookParser() override;
    BookParser(const BookParser&) = delete;
    BookParser& operator=(const BookParser&) = delete;

    int StartTag(int state, const wxString& name, const SAXAttributes& attributes, ParserDelegate** sub) override;
    void EndElement(int state, const wxString& name) override;
    void Characters(int state, const wxString& text) override;
    bool TakesCharacters(int state) const override;

    // After parsing: the normalised book with one reference for the caller
    // when the file was valid; null otherwise. The parser keeps nothing.
    Book* TakeBook();
    // Starts with "Die Datei enthält kein gültiges Lorvanta".
    const ErrorList& GetErrors() const { return m_errors; }
    // Whether a file's hash must match the factory's template hash.
    void SetCheckHash(bool check) { m_checkHash = check; }
    // The folder of the file: relative picture names, "custom:" background
    // paths and "cwd" folders are resolved against it. Without one they are
    // resolved against the working folder.
    void SetDocumentFolder(const wxString& folder) { m_documentFolder = folder; }

private:
    int StartBookChild(int state, const wxString& name, const AttributeIndex& attributes, ParserDelegate** sub);
    int StartContainerChild(int state, const wxString& name, const AttributeIndex& attributes);
    int StartBook(const AttributeIndex& attributes);
    int StartPages(const AttributeIndex& attributes);
    int StartPage(int state, const AttributeIndex& attributes);
    int StartSpine(const AttributeIndex& attributes);
    int StartText(const AttributeIndex& attributes);
    int StartImage(const AttributeIndex& attributes);
    int StartGraphics(const AttributeIndex& attributes);
    int StartBackground(int state, const AttributeIndex& attributes);
    int StartOption(const AttributeIndex& attributes);
    // Flags the file invalid and keeps the message; answers 0 (skip).
    int Refuse(const wchar_t* message);
    // Refuses with "Unbekanntes Format oder Bindung", the first time only.
    int RefuseFormat();
    void EndBook();
    void EndPage(int state);
    void EndSpine();
    void EndCustomerData();
    // Hands the record and options read before the pages to the book.
    void ApplyHeldSettings();

    ElementContainer* CurrentContainer() const;
    // The element of that kind at the element position of the current page
    // or spine that receives the values, made when the rules allow; null
    // when refused.
    Element* FindTarget(const wxClassInfo* kind, const AttributeIndex& attributes);
    Element* FindSpineTarget(const wxClassInfo* kind, const AttributeIndex& attributes);
    Element* MakeElement(const wxClassInfo* kind, const AttributeIndex& attributes);
    void ApplyFrame(Element& element, const AttributeIndex& attributes, bool geometry);
    void ApplyPicture(ImageElement& element, const AttributeIndex& attributes);
    void ApplyBackgroundValue(ElementContainer& container, const wxString& value);
    void ApplyCustomBackground(ElementContainer& container, const wxString& value);
    // The helpers that read one attribute are inlined where they are called,
    // so that each literal name is looked up as a constant.
    [[gnu::always_inline]] inline int Scaled(const AttributeIndex& attributes, const char* name, bool isSigned) const;
    // The decoded value of the attribute, empty when it is absent; valid
    // until the next call.
    [[gnu::always_inline]] inline const wxString& TextOf(const AttributeIndex& attributes, const char* name);
    [[gnu::always_inline]] inline wxColour ColourOf(const AttributeIndex& attributes, const char* name);
    // The built-in object that the attribute names, found by find; null
    // when the attribute is absent.
    template <class Object>
    [[gnu::always_inline]] inline Object* Named(const AttributeIndex& attributes, const char* name,
                                                Object* (*find)(const wxString&));
    wxString Resolve(const wxString& path) const;

    const BookFactory& m_factory;
    long m_unitScale;
    bool m_checkHash = false;
    wxString m_documentFolder;
    bool m_valid = true;
    bool m_formatRefused = false;
    unsigned long m_version = 1;
    Book* m_book = nullptr;
    std::unique_ptr<BookPage> m_page;
    std::unique_ptr<Spine> m_spine;
    size_t m_position = 0;
    bool m_free = false;
    bool m_spreadImage = false;
    // Whether FindTarget's element was made for the tag.
    bool m_made = false;
    TextElement* m_textTarget = nullptr;
    wxString m_text;
    wxArrayString m_folders;
    long m_creation = 0;
    bool m_pagesRead = false;
    std::unique_ptr<CustomerData> m_customerData;
    std::unique_ptr<BookOptions> m_options;
    std::unique_ptr<CustomerDataParser> m_customerParser;
    ErrorList m_errors;
    // The current start tag's attributes, and the text of the value last
    // decoded from them.
    AttributeIndex m_attributes;
    wxString m_value;
};
