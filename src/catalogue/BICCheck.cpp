/*
 * Asks a web service whether a BIC is valid and caches each verdict by query text. The service
 * address lives in a function-local static, and answers in a second one. CheckCoupon-like flow:
 * build the query, look in the cache, otherwise run the request, read the answer file, store the
 * verdict and delete the file.
 */
#include "catalogue/BICCheck.h"

#include "catalogue/BankMap.h"
#include "catalogue/WebRequest.h"
#include "foundation/URL.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/strconv.h>

namespace {
const char* const kDefaultBICServiceURL = "http://bic.lorvanta.de/intern/biccheck.php";
// The longest answer worth reading; "INVALID" is 7 bytes.
const size_t kAnswerBytes = 15;

wxString& ServiceURL()
{
    // Function-local static, so the address is set up on first use.
    static wxString url = kDefaultBICServiceURL;
    return url;
}

BankMap& Answers()
{
    static BankMap answers(100);
    return answers;
}

// The answer file's verdict: its first bytes must be exactly "VALID" or
// "INVALID" (no line break, no other case).
int ReadAnswer(const wxString& path)
{
    wxFile file;
    if (!wxFileExists(path) || !file.Open(path))
        return kBICUnknown;
    // One byte longer than the read and zero-filled, so the text always ends in a null, even when
    // the file is shorter.
    char buffer[kAnswerBytes + 1] = {};
    if (file.Read(buffer, kAnswerBytes) == wxInvalidOffset)
        return kBICUnknown;
    const wxString answer(buffer, wxMBConvStrictUTF8());
    if (answer == "VALID")
        return kBICValid;
    if (answer == "INVALID")
        return kBICInvalid;
    return kBICUnknown;
}
}

void SetBICServiceURL(const wxString& url)
{
    ServiceURL() = url.empty() ? wxString(kDefaultBICServiceURL) : url;
}

const wxString& GetBICServiceURL()
{
    return ServiceURL();
}

int CheckBIC(const wxString& bic)
{
    // Example: "ABCDEFGH" becomes "ABCDEFGHXXX"; a code of any other length is sent unchanged.
    const wxString code = bic.length() == 8 ? bic + "XXX" : bic;
    URL url(GetBICServiceURL());
    url.GetParameters()["bic"] = code;
    // The key is only the query text, so stored answers still apply after the service address
    // changes.
    const wxString key = url.GetQuery();
    const BankMap::const_iterator known = Answers().find(key);
    // A stored unknown verdict falls through, so that BIC is asked again.
    if (known != Answers().end() && known->second != kBICUnknown)
        return known->second;

    const wxString path = RunWebRequest(url);
    if (path.empty())
        return kBICUnknown;
    const int result = ReadAnswer(path);
    Answers()[key] = result;
    // The answer file is removed only after it has been read.
    wxRemoveFile(path);
    return result;
}
