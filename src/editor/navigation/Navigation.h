// How everything outside a view talks about what the view shows: its units
// (a spread, the cover spread, a single page) and the page numbers they hold.
// The page navigator, the page browser, the pickers and the legends use it;
// a view answers through its navigation strategy.
#pragma once

#include <cstddef>

class Navigation
{
public:
    virtual ~Navigation() = default;

    // The number of units that can be shown.
    virtual size_t GetUnitCount() const = 0;
    // The index of the unit shown.
    virtual size_t GetCurrentUnit() const = 0;
    // Shows the unit with the given index; an index not below the unit count
    // is ignored.
    virtual void SetCurrentUnit(size_t unit) = 0;
    // The number of pages as page numbers count them.
    virtual size_t GetPageCount() const = 0;
    // The index of the first page of the unit shown.
    virtual size_t GetCurrentPage() const = 0;
    // Shows the unit that holds the page with the given index.
    virtual void SetCurrentPage(size_t page) = 0;
    // The PageRange bits of the unit shown; 0 when none is shown.
    virtual int GetRangeMask() const = 0;
};
