#include "book/persistence/StoredCopies.h"

#include "book/elements/ImageElement.h"
#include "render/ImageProxyFactory.h"
#include "render/RotatedImageProxy.h"

void StoredCopies::Add(ImageElement& element, const wxString& stored)
{
    m_boxes.emplace_back(&element, stored);
}

void StoredCopies::Show(ImageProxyFactory* factory)
{
    for (const auto& [element, stored] : m_boxes) {
        ImageHolder& holder = element->GetImageHolder();
        // A box that shows the copy already (every save after the first)
        // keeps its picture and what was drawn of it.
        if (holder.GetProxy()->GetFileName() == stored)
            continue;
        ImageProxy* copy = factory->GetProxy(stored, holder.GetProxy()->GetOriginalFileName(), wxBITMAP_TYPE_ANY);
        copy->Release(ImageProxy::kReleaseDeep);
        holder.SetImage(copy);
    }
    m_boxes.clear();
}
