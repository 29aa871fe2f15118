// Registers the makers of the new-product wizard's pages with the work
// modes' wizard flows (WizardPageMakers); start-up does it once.
#pragma once

void RegisterWizardPages();
