// Writes owned child objects in list order, stopping after the first one
// that reports failure; answers the last result (true for an empty list).
#pragma once

#include <memory>
#include <vector>

class XMLWriter;

template <class T>
bool WriteChildren(XMLWriter& writer, const std::vector<std::unique_ptr<T>>& children)
{
    for (const std::unique_ptr<T>& child : children) {
        if (!child->WriteXML(writer))
            return false;
    }
    return true;
}
