// Collects the template books and backgrounds whose preview picture is named
// but not yet in their package folder: the previews still to be downloaded.
// Images, layouts and graphics are never collected.
#pragma once

#include "catalogue/TemplateObjectList.h"
#include "catalogue/TemplateVisitor.h"

class TemplateManager;
class TemplateObject;

class RemoteObjectFinder : public TemplateVisitor
{
public:
    RemoteObjectFinder(TemplateManager& manager, TemplateObjectList& result)
        : m_manager(manager), m_result(result)
    {
    }

    void VisitBackground(TemplateBackground& background) override;
    void VisitBook(TemplateBook& book) override;

private:
    void AddWhenPreviewMissing(TemplateObject& object);

    TemplateManager& m_manager;
    TemplateObjectList& m_result;
};
