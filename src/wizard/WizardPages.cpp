/*
 * Fills WizardPageMakers' table with one maker per page kind of the new-product wizard, each a
 * lambda that builds the page from the WizardPageArgs of the flow that asks for it. Pages whose
 * constructor takes style, host and request in that order share the OneQuestion template; the
 * template and content pages take the request first and, for the template pages, the empty-list
 * label and bitmap as well.
 */
#include "wizard/WizardPages.h"

#include "wizard/CalendarDataDialog.h"
#include "wizard/ContentSelectDialog.h"
#include "wizard/CopyCountSelectDialog.h"
#include "wizard/CoverSelectDialog.h"
#include "wizard/PageCountSelectDialog.h"
#include "wizard/PageLayoutSelectDialog.h"
#include "wizard/TemplateSelectDialog.h"
#include "wizard/TemplateSelectDialog2.h"
#include "wizard/setup/SetupPages.h"
#include "workmodes/WizardPageMakers.h"

namespace {

// The maker of a page asking one question: made with style, host and the
// request.
template <class PageT>
WizardPageMakers::Maker OneQuestion()
{
    return [](const WizardPageArgs& args) { return new PageT(args.style, args.host, args.request); };
}

} // namespace

void RegisterWizardPages()
{
    RegisterSetupPages();
    using WizardPageMakers::Register;
    Register(WizardPageKind::PageLayoutSelect, OneQuestion<PageLayoutSelectDialog>());
    Register(WizardPageKind::CoverSelect, OneQuestion<CoverSelectDialog>());
    Register(WizardPageKind::PageCountSelect, OneQuestion<PageCountSelectDialog>());
    Register(WizardPageKind::CopyCountSelect, OneQuestion<CopyCountSelectDialog>());
    Register(WizardPageKind::CalendarData, OneQuestion<CalendarDataDialog>());
    // TemplateSelect2 also needs the empty-list label and bitmap, which OneQuestion does not pass,
    // so it has its own lambda.
    Register(WizardPageKind::TemplateSelect2, [](const WizardPageArgs& args) {
        return new TemplateSelectDialog2(args.request, args.style, args.host, args.emptyLabel, args.emptyBitmap);
    });
    // The template list shows only the templates' names in every flow.
    Register(WizardPageKind::TemplateSelect, [](const WizardPageArgs& args) {
        return new TemplateSelectDialog(args.request, args.style, args.host, args.headline, args.emptyLabel,
                                        args.emptyBitmap, false);
    });
    Register(WizardPageKind::ContentSelect, [](const WizardPageArgs& args) {
        return new ContentSelectDialog(args.request, args.style, args.host);
    });
}
