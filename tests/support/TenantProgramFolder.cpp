/*
 * Prepares the current folder for a started program. It writes resource.db, a zip whose
 * resource.xml names tenant 900 with service URLs on the given server. It also copies the built
 * update.xml and writes the program file. The program file uses a relative path, so it must come
 * after wxSetWorkingDirectory.
 */
#include "TenantProgramFolder.h"

#include "TempDir.h"
#include "TestPaths.h"
#include "WebServer.h"
#include "ZipFixture.h"

#include <wx/filefn.h>

#include <fstream>

bool EnterTenantProgramFolder(const WebServer& server, const TempDir& folder, const std::string& pricePath,
                              const ZipMembers& moreMembers)
{
    // Everything before the last '/' of Url(""); each service path is appended after a '/'.
    const std::string base = server.Url("").BeforeLast('/').utf8_string();
    const std::string resources =
        "<Resources><Mandant id=\"900\" name=\"lorvanta-demo\" origin=\"demo\" updateURL=\"" + base +
        "/update/update.xml\" priceURL=\"" + base + "/" + pricePath + "\" couponURL=\"" + base +
        "/coupon/check.php\" templateURL=\"" + base + "/templates/index.xml\"/></Resources>";
    ZipMembers members = {{"resource.xml", resources}};
    // The test's members follow resource.xml in the archive.
    members.insert(members.end(), moreMembers.begin(), moreMembers.end());
    if (!WriteZip(folder.Path("resource.db"), members) ||
        !wxCopyFile(BinaryPath("program/update.xml"), folder.Path("update.xml")) ||
        !wxSetWorkingDirectory(folder.GetPath()))
        return false;
    std::ofstream program("lorvanta-designer");
    program << "programm";
    return program.good();
}
