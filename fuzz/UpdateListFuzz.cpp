// Feeds arbitrary bytes to the update-list reader, looks the entries of a few
// tenants and platforms up as the update check does, takes one out of its
// list and writes it again.
#include "catalogue/UpdateData.h"
#include "catalogue/UpdateDataList.h"
#include "catalogue/UpdateFile.h"
#include "catalogue/UpdateList.h"
#include "foundation/XMLWriter.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
const int kTenants[] = {0, 1, 900, -1};
const int kPlatforms[] = {0, 5, -1};

UpdateDataList* Read(const uint8_t* data, size_t size)
{
    wxMemoryInputStream stream(data, size);
    return ReadUpdateList(stream, 900);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<UpdateDataList> list(Read(data, size));
    if (!list)
        return 0;
    for (int tenant : kTenants) {
        for (int platform : kPlatforms) {
            const UpdateData* entry = FindUpdate(list.get(), tenant, platform);
            if (entry && (entry->GetTenantId() != tenant || entry->GetPlatformId() != platform))
                std::abort();
        }
    }
    UpdateData* found = FindUpdate(list.get(), 900, 5);
    std::unique_ptr<UpdateData> taken(DetachUpdate(list.release(), found));
    if (!taken)
        return 0;
    wxMemoryOutputStream out;
    XMLWriter writer(&out);
    taken->WriteXML(writer);
    for (const UpdateFile* file : taken->GetFiles())
        file->Matches(*file);
    return 0;
}
