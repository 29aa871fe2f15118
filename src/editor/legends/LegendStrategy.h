// The texts of the label band above (and below) the unit a view shows: what
// the unit is (which cover side, which pages, which month). Each kind reads
// the view's navigation, which it does not own. An empty text draws nothing.
#pragma once

#include <wx/string.h>

#include <cstddef>

class BookRoot;
class NavigationStrategy;

class LegendStrategy
{
public:
    explicit LegendStrategy(NavigationStrategy& navigation) : m_navigation(&navigation) {}
    virtual ~LegendStrategy() = default;

    virtual wxString GetLeftText() const = 0;
    virtual wxString GetCenterText() const = 0;
    virtual wxString GetRightText() const = 0;

    NavigationStrategy& GetNavigation() const { return *m_navigation; }

protected:
    BookRoot& GetRoot() const;
    // "Seite n".
    static wxString PageText(size_t number);

private:
    NavigationStrategy* m_navigation;
};
