// Adds up the file sizes of the objects it visits.
#pragma once

#include "catalogue/TemplateObjectVisitor.h"

#include <cstdint>

class TotalSizeFinder : public TemplateObjectVisitor
{
public:
    void VisitObject(TemplateObject& object) override;

    // Bytes of all objects visited so far.
    std::uint64_t GetTotal() const { return m_total; }

private:
    std::uint64_t m_total = 0;
};
