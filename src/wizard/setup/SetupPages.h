// The makers of the setup pages, registered with the new-product wizard.
#pragma once

// Registers a maker for each of the five setup pages (photo book, calendar,
// canvas, cards, flipchart) in place of any registered before.
void RegisterSetupPages();
