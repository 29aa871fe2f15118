// The error the SVG reader throws for anything it knows but cannot read; the
// loader turns it into a null graphic. The message is built as a string, so a
// long colour name or path fragment cannot overflow it.
#pragma once

#include <stdexcept>
#include <string>

namespace agg {
namespace svg {

class exception : public std::runtime_error
{
public:
    explicit exception(const std::string& message) : std::runtime_error(message) {}
};

}
}
