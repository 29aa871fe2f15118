/*
 * Builds one prototype of each calendar renderer, four of them the line renderer at different
 * point sizes, and files them under one category in the object directory. FindCalendarRenderer
 * returns the prototype itself, looked up with CalendarDecorator's class info.
 */
#include "book/calendar/CalendarRenderers.h"

#include "book/calendar/CalendarRenderer1.h"
#include "book/calendar/CalendarRenderer2.h"
#include "book/calendar/CalendarRenderer3.h"
#include "book/calendar/CalendarRenderer4.h"
#include "foundation/ObjectDirectory.h"

namespace {
const char* const kCategory = "calendar";
}

void RegisterCalendarRenderers()
{
    // The function-local flag makes every call after the first return at once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const struct {
        const char* name;
        CalendarDecorator* prototype;
    } prototypes[] = {
        {"cal1", new CalendarRenderer1()},   {"cal2", new CalendarRenderer2(30)}, {"cal3", new CalendarRenderer2(46)},
        {"cal4", new CalendarRenderer2(50)}, {"cal5", new CalendarRenderer2(64)}, {"cal6", new CalendarRenderer3()},
        {"cal7", new CalendarRenderer2(33)}, {"cal8", new CalendarRenderer4()},
    };
    // The prototypes stay registered until the program ends.
    for (const auto& entry : prototypes)
        ObjectDirectory::Register(kCategory, entry.name, entry.prototype);
}

CalendarDecorator* FindCalendarRenderer(const wxString& name)
{
    return static_cast<CalendarDecorator*>(ObjectDirectory::Find(kCategory, name, wxCLASSINFO(CalendarDecorator)));
}
