/*
 * Keeps a container's elements in owning pointers, ordered bottom to top, and finds, inserts and
 * removes them by index.
 */
#include "book/elements/ElementList.h"

int ElementList::IndexOf(const Element* element) const
{
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].get() == element)
            return static_cast<int>(i);
    }
    return -1;
}

void ElementList::Insert(size_t index, Element* element)
{
    // The index may equal the count, which appends; the list takes ownership.
    m_elements.emplace(m_elements.begin() + index, element);
}

Element* ElementList::Take(size_t index)
{
    // The pointer is released before erase, so erasing the slot does not delete the element.
    Element* element = m_elements[index].release();
    m_elements.erase(m_elements.begin() + index);
    return element;
}
