/*
 * Keeps one page maker per wizard page kind in a function-local map: Register fills or empties an
 * entry, IsRegistered asks for it and Make calls it.
 */
#include "workmodes/WizardPageMakers.h"

#include <map>

namespace {

// GUI thread only, like the wizards.
std::map<WizardPageKind, WizardPageMakers::Maker>& Makers()
{
    // Built on first use, so a registration at start-up does not depend on the order in which
    // static objects are initialised.
    static std::map<WizardPageKind, WizardPageMakers::Maker> makers;
    return makers;
}

} // namespace

namespace WizardPageMakers {

void Register(WizardPageKind kind, Maker maker)
{
    if (maker)
        Makers()[kind] = std::move(maker);
    else
        Makers().erase(kind);
}

bool IsRegistered(WizardPageKind kind)
{
    return Makers().count(kind) != 0;
}

MainDialogPlugin* Make(WizardPageKind kind, const WizardPageArgs& args)
{
    const auto found = Makers().find(kind);
    // An unknown kind gives null without calling anything, so callers check for null rather than
    // for registration.
    return found == Makers().end() ? nullptr : found->second(args);
}

} // namespace WizardPageMakers
