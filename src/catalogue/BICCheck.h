// The check of a bank's BIC with the BIC check service, whose answers are
// kept for the rest of the run. GUI thread only.
#pragma once

#include <wx/string.h>

enum BICCheckResult { kBICValid = 0, kBICInvalid = 1, kBICUnknown = 2 };

// The service's address: the built-in one until start-up sets another (the
// tenant's resource text "url-biccheck"). An empty text restores the built-in one.
void SetBICServiceURL(const wxString& url);
const wxString& GetBICServiceURL();

// Asks the service about the BIC (an 8-character BIC gets "XXX" appended):
// kBICValid for the bare answer "VALID", kBICInvalid for "INVALID",
// kBICUnknown for any other answer or none. A valid or invalid answer is
// never asked again during the run; an unknown one is.
int CheckBIC(const wxString& bic);
