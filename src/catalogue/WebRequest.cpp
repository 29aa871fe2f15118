/*
 * Keeps one process-wide request runner in a function-local static and forwards each request to
 * it, answering an empty path while none is set.
 */
#include "catalogue/WebRequest.h"

#include "foundation/URL.h"

namespace {
WebRequestRunner& Runner()
{
    static WebRequestRunner runner;
    return runner;
}
}

void SetWebRequestRunner(WebRequestRunner runner)
{
    Runner() = std::move(runner);
}

wxString RunWebRequest(const URL& url)
{
    const WebRequestRunner& runner = Runner();
    return runner ? runner(url) : wxString();
}
