/*
 * Reads the page layouts of the archive's "layout.xml" member through LayoutParser, and computes
 * the MD5 digest of the same member. LoadPageLayouts and LayoutTemplateHash only open the member
 * and hand the stream to their stream-based counterparts.
 */
#include "catalogue/LayoutFile.h"

#include "catalogue/LayoutParser.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/ResourceRegistry.h"
#include "foundation/HashStream.h"
#include "foundation/StatefulParser.h"
#include "foundation/StreamUtils.h"

#include <wx/stream.h>

#include <memory>

namespace {
const char* const kLayoutEntry = "layout.xml";
}

PageLayoutMap* LoadPageLayouts(long unitScale)
{
    std::unique_ptr<wxInputStream> stream(ResourceRegistry::OpenStream(kLayoutEntry));
    // A missing member gives no stream, so null is returned without parsing.
    return stream ? ReadPageLayouts(*stream, unitScale) : nullptr;
}

PageLayoutMap* ReadPageLayouts(wxInputStream& stream, long unitScale)
{
    LayoutParser reader;
    reader.SetUnitScale(unitScale);
    StatefulParser parser(&reader);
    if (!parser.Parse(stream))
        return nullptr;
    // A document with another root element never creates the map, so the map is null here even
    // though parsing succeeded.
    std::unique_ptr<PageLayoutMap> layouts(reader.TakePageLayouts());
    // An empty map, where every layout failed validation, counts as failure.
    if (!layouts || layouts->IsEmpty())
        return nullptr;
    return layouts.release();
}

wxString LayoutTemplateHash()
{
    std::unique_ptr<wxInputStream> stream(ResourceRegistry::OpenStream(kLayoutEntry));
    return stream ? StreamDigest(*stream) : wxString();
}

wxString StreamDigest(wxInputStream& stream)
{
    HashStream digest;
    // Every remaining byte passes through the hash stream before the digest is read.
    CopyStream(stream, digest);
    return digest.GetDigest();
}
