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

// What newlocale changes: a copy of the thread's current locale, or nothing
// when every category changes (for "C" glibc then answers its static C
// locale and leaves a copy it was given unused and unfreed).
locale_t BaseFor(int mask)
{
    return mask == LC_ALL_MASK ? static_cast<locale_t>(0) : duplocale(uselocale(static_cast<locale_t>(0)));
}
}

ScopedLocale::ScopedLocale(int category, const wxString& name) : m_category(category)
{
    const int mask = CategoryMask(category);
    if (mask == 0)
        return;
    // The new thread locale is the current one with only this category changed.
    locale_t base = BaseFor(mask);
    if (!base && mask != LC_ALL_MASK)
        return;
    m_switched = newlocale(mask, name.utf8_str(), base);
    if (!m_switched) {
        if (base)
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
