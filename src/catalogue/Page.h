// One page position of a product layout, in layout units.
#pragma once

#include "foundation/XMLExportable.h"

#include <wx/gdicmn.h>

#include <memory>
#include <vector>

class Page : public XMLExportable
{
public:
    explicit Page(const wxPoint& position) : m_position(position) {}

    const wxPoint& GetPosition() const { return m_position; }

    // An empty "Page" element with positionX and positionY.
    bool WriteXML(XMLWriter& writer) override;

private:
    wxPoint m_position;
};

using PageList = std::vector<std::unique_ptr<Page>>;
