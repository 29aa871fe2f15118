// Feeds arbitrary bytes to the tenant's resource readers: once as a resource
// description, once as customer data (and the record read is written again
// in both forms), and once as the resource archive itself, whose every entry
// and picture-free lookup must answer without crashing.
#include "catalogue/CountryMap.h"
#include "catalogue/CustomerData.h"
#include "catalogue/CustomerDataParser.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceParser.h"
#include "catalogue/ResourceStore.h"
#include "catalogue/ResourceTables.h"
#include "catalogue/ShapeDefinitionMap.h"
#include "foundation/FileUtils.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLWriter.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {
// Parses the bytes as a resource description and has a fresh table set take over what the reader
// collected; export options, when present, must report between 0 and 3 methods.
void ReadDescription(const uint8_t* data, size_t size)
{
    ResourceParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(data, size);
    if (!parser.Parse(stream))
        return;
    ResourceTables tables;
    tables.TakeFrom(reader);
    const ExportOptions* options = tables.exportOptions.get();
    if (options && (options->GetMethodCount() < 0 || options->GetMethodCount() > 3))
        std::abort();
}

// Parses the bytes as customer data; a record that is handed over must come back without any card
// number or CVV2, and is then written in both the stored and the order form.
void ReadCustomerData(const uint8_t* data, size_t size)
{
    CustomerDataParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(data, size);
    if (!parser.Parse(stream))
        return;
    std::unique_ptr<CustomerData> record(reader.TakeCustomerData());
    if (!record)
        return;
    record->IsValid();
    if (!record->GetCreditCard().GetCardNumber().empty() || !record->GetCreditCard().GetCVV2().empty())
        std::abort();
    for (CustomerDataForm form : {CustomerDataForm::Stored, CustomerDataForm::Order}) {
        wxMemoryOutputStream out;
        XMLWriter writer(&out);
        record->WriteXML(writer, form);
    }
}

void ReadArchive(const uint8_t* data, size_t size)
{
    // Built once per process; the process id in the name keeps fuzzing processes that run side by
    // side from writing to the same file.
    static const wxString path = GetTempFolder() + wxString::Format("lv-resource-fuzz-%d.db", int(getpid()));
    {
        wxFFile file(path, "wb");
        // When the whole input cannot be written, the run is skipped, since the store would
        // otherwise read a truncated archive.
        if (!file.IsOpened() || file.Write(data, size) != size)
            return;
    }
    {
        // The store lives in its own scope, so it is destroyed before the file is removed below.
        ResourceStore store(path, path + ".origin");
        store.IsComplete();
        store.GetString("barcode");
        store.GetColour("text");
        for (const wxString& name : store.GetShapeNames())
            store.FindShapeDefinition(name);
        // A stream may be null when the archive has no such entry, but one that is handed out must
        // be usable.
        std::unique_ptr<wxInputStream> description(store.OpenStream("resource.xml"));
        if (description && !description->IsOk())
            std::abort();
    }
    wxRemoveFile(path);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each reader gets the same bytes on its own, so one input exercises all three formats.
    ReadDescription(data, size);
    ReadCustomerData(data, size);
    ReadArchive(data, size);
    return 0;
}
