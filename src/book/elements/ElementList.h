// The elements of a container in z order (the first lies at the bottom).
// The list owns its elements; Take hands one over to the caller.
#pragma once

#include "book/elements/Element.h"

#include <cstddef>
#include <memory>
#include <vector>

class ElementList
{
public:
    ElementList() = default;
    ElementList(ElementList&&) = default;
    ElementList& operator=(ElementList&&) = default;

    size_t GetCount() const { return m_elements.size(); }
    bool IsEmpty() const { return m_elements.empty(); }
    Element* At(size_t index) const { return m_elements[index].get(); }
    // The z index, −1 when the list does not hold the element.
    int IndexOf(const Element* element) const;

    // Takes the element over, on top or before the element at index.
    void Append(Element* element) { m_elements.emplace_back(element); }
    void Insert(size_t index, Element* element);
    // Takes the element at index out of the list; the caller owns it.
    Element* Take(size_t index);

private:
    std::vector<std::unique_ptr<Element>> m_elements;
};
