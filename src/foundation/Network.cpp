#include "foundation/Network.h"

#include "platform/SystemHttpProxy.h"
#include "platform/wxCurlBase.h"

#include <wx/socket.h>

void InitNetwork()
{
    // The transfers do not use the toolkit's sockets, so the result does not matter.
    wxSocketBase::Initialize();
    // TLS locking: OpenSSL 3 locks by itself and needs no locking or
    // thread-identity callbacks; this step has nothing to do.
    wxCurlBase::Init();
}

void CleanupNetwork()
{
    wxCurlBase::Shutdown();
    // TLS locking: no callbacks to remove and no locks to free (see InitNetwork).
    if (wxSocketBase::IsInitialized())
        wxSocketBase::Shutdown();
}

const wxString& GetSystemHttpProxy()
{
    static wxString proxy;
    static bool lookedUp = false;
    if (!lookedUp) {
        proxy = LookUpSystemHttpProxy();
        lookedUp = true;
    }
    return proxy;
}
