// Checks that every object file of a package is on disk (existence only, not
// size or digest); the flag stays true until one is missing.
#pragma once

#include "catalogue/TemplateObjectVisitor.h"

class TemplateManager;

class TemplateFileValidator : public TemplateObjectVisitor
{
public:
    explicit TemplateFileValidator(const TemplateManager& manager) : m_manager(manager) {}

    void VisitObject(TemplateObject& object) override;

    bool IsValid() const { return m_valid; }

private:
    const TemplateManager& m_manager;
    bool m_valid = true;
};
