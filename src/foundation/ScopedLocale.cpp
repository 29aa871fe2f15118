#include "foundation/ScopedLocale.h"

namespace {
int CategoryMask(int category)
{
    switch (category) {
    case LC_NUMERIC: return LC_NUMERIC_MASK;
    case LC_CTYPE: return LC_CTYPE_MASK;
    case LC_COLLATE: return LC_COLLATE_MASK;
    case LC_MONETARY: return LC_MONETARY_MASK;
    case LC_TIME: return LC_TIME_MASK;
    case LC_MESSAGES: return LC_MESSAGES_MASK;
    case LC_ALL: return LC_ALL_MASK;
    default: return 0;
    }
}
}

ScopedLocale::ScopedLocale(int category, const wxString& name) : m_category(category)
{
    const int mask = CategoryMask(category);
    if (mask == 0)
        return;
    // The new thread locale is the current one with only this category changed.
    locale_t base = duplocale(uselocale(static_cast<locale_t>(0)));
    if (!base)
        return;
    m_switched = newlocale(mask, name.utf8_str(), base);
    if (!m_switched) {
        freelocale(base);
        return;
    }
    m_previous = uselocale(m_switched);
}

ScopedLocale::~ScopedLocale()
{
    if (!m_switched)
        return;
    uselocale(m_previous);
    freelocale(m_switched);
}
