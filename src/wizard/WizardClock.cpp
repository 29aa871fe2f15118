#include "wizard/WizardClock.h"

namespace {

// Only the window thread asks and sets.
wxDateTime& FixedToday()
{
    static wxDateTime fixed;
    return fixed;
}

} // namespace

namespace WizardClock {

wxDateTime Today()
{
    return FixedToday().IsValid() ? FixedToday() : wxDateTime::Today();
}

void SetToday(const wxDateTime& date)
{
    FixedToday() = date;
}

} // namespace WizardClock
