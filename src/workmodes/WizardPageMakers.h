// The makers of the new-product wizard's pages. The pages live in the wizard
// library, above the work modes; it registers one maker per page kind at
// start-up, and the wizard flows make their pages through them.
#pragma once

#include "workmodes/WizardPageKind.h"

#include <functional>

class MainDialogPlugin;

namespace WizardPageMakers {

// A new page on args.host, which takes it over.
using Maker = std::function<MainDialogPlugin*(const WizardPageArgs& args)>;

// Replaces the maker of kind; an empty maker removes it.
void Register(WizardPageKind kind, Maker maker);
bool IsRegistered(WizardPageKind kind);
// The new page; null when no maker is registered for kind.
MainDialogPlugin* Make(WizardPageKind kind, const WizardPageArgs& args);

} // namespace WizardPageMakers
