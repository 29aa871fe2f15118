// Reads a template index (root "Packages") into a TemplateMap. Every package
// is created as remote; the template manager decides which are installed.
// Incomplete packages and objects, and those whose names could not serve as
// file names, are skipped silently with everything inside them.
#pragma once

#include "foundation/ParserDelegate.h"

#include <memory>

class TemplateMap;
class TemplateObject;
class TemplatePackage;

class TemplateParser : public ParserDelegate
{
public:
    TemplateParser();
    ~TemplateParser() override;

    int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                     ParserDelegate** sub) override;
    void EndElement(int state, const wxString& name) override;
    void Characters(int state, const wxString& text) override;

    // The map built, which owns its packages; null when the document's root
    // was not "Packages". Call it only after a successful parse.
    std::unique_ptr<TemplateMap> TakeMap();

private:
    int StartPackage(const wxArrayString& attributes);
    int StartObject(const wxString& name, const wxArrayString& attributes);

    std::unique_ptr<TemplateMap> m_map;
    TemplatePackage* m_package = nullptr;
    // The object read last within the current package.
    TemplateObject* m_object = nullptr;
    wxString m_text;
};
