/*
 * Creates the seven work modes once and registers each one in the object directory under
 * "workmode" and its kind's keyword; FindWorkMode looks them up through the same keyword mapping.
 */
#include "workmodes/WorkModes.h"

#include "book/calendar/CalendarRenderers.h"
#include "catalogue/LayoutKeywords.h"
#include "foundation/ObjectDirectory.h"
#include "workmodes/BookWorkMode.h"
#include "workmodes/CalendarWorkMode.h"
#include "workmodes/CanvasWorkMode.h"
#include "workmodes/FlipchartWorkMode.h"
#include "workmodes/FoldingcardWorkMode.h"
#include "workmodes/GreetingcardWorkMode.h"
#include "workmodes/PostcardWorkMode.h"

namespace {
const char* const kCategory = "workmode";
}

WorkMode* RegisterWorkModes()
{
    // A local static's initialiser runs once, so the renderers and modes are registered only on
    // the first call, and the instances stay alive until the program ends.
    static WorkMode* const bookWorkMode = [] {
        RegisterCalendarRenderers();
        WorkMode* const modes[] = {new BookWorkMode,         new CalendarWorkMode,    new PostcardWorkMode,
                                   new GreetingcardWorkMode, new FoldingcardWorkMode, new FlipchartWorkMode,
                                   new CanvasWorkMode};
        // The array index is used as the product kind, so the array order must follow
        // ProductTypeName's numbering.
        for (int kind = 0; kind < static_cast<int>(sizeof modes / sizeof modes[0]); ++kind)
            ObjectDirectory::Register(kCategory, ProductTypeName(kind), modes[kind]);
        return modes[0];
    }();
    return bookWorkMode;
}

// ProductTypeName gives the empty text outside the seven kinds, under which
// nothing is registered.
WorkMode* FindWorkMode(int kind)
{
    const wxString keyword = ProductTypeName(kind);
    if (keyword.empty())
        return nullptr;
    return static_cast<WorkMode*>(ObjectDirectory::Find(kCategory, keyword, wxCLASSINFO(WorkMode)));
}
