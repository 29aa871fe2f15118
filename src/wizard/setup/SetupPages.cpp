#include "wizard/setup/SetupPages.h"

#include "workmodes/WizardPageMakers.h"
#include "wizard/setup/NewBookDialog.h"
#include "wizard/setup/NewCalendarDialog.h"
#include "wizard/setup/NewCanvasDialog.h"
#include "wizard/setup/NewFlipchartDialog.h"
#include "wizard/setup/NewPostcardDialog.h"

namespace {
// A maker of a page made with the request, the style, the host and the
// headline.
template <class Page>
WizardPageMakers::Maker WithHeadline()
{
    return [](const WizardPageArgs& args) -> MainDialogPlugin* {
        return new Page(args.request, args.style, args.host, args.headline);
    };
}
} // namespace

void RegisterSetupPages()
{
    WizardPageMakers::Register(WizardPageKind::NewBook, WithHeadline<NewBookDialog>());
    WizardPageMakers::Register(WizardPageKind::NewCalendar, WithHeadline<NewCalendarDialog>());
    WizardPageMakers::Register(WizardPageKind::NewCanvas, WithHeadline<NewCanvasDialog>());
    WizardPageMakers::Register(WizardPageKind::NewPostcard, WithHeadline<NewPostcardDialog>());
    // The flipchart's page sits in the host's frame and shows no headline.
    WizardPageMakers::Register(WizardPageKind::NewFlipchart, [](const WizardPageArgs& args) -> MainDialogPlugin* {
        return new NewFlipchartDialog(args.request, args.style, args.host);
    });
}
