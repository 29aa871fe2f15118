// Finds the object whose file has a given size and MD5 digest; the last one
// visited wins when several have.
#pragma once

#include "catalogue/TemplateObjectVisitor.h"

#include <wx/string.h>

#include <cstdint>

class ObjectHashFinder : public TemplateObjectVisitor
{
public:
    ObjectHashFinder(std::uint64_t size, const wxString& hash) : m_size(size), m_hash(hash) {}

    void VisitObject(TemplateObject& object) override;

    // The match, or null.
    TemplateObject* GetResult() const { return m_result; }

private:
    std::uint64_t m_size;
    wxString m_hash;
    TemplateObject* m_result = nullptr;
};
