// The folder of a started program whose tenant (900, "lorvanta-demo") uses
// the stand-in's web services: a resource archive holding only the tenant
// (and the members a test adds, such as the demo's layout file), the
// build's installed update list and a program file, so that the list's
// files are present. The folder becomes the current folder.
#pragma once

#include "ZipFixture.h"

#include <string>

class TempDir;
class WebServer;

// pricePath: the price list's path on the stand-in, e.g. "prices/lorvanta-prices.xml".
bool EnterTenantProgramFolder(const WebServer& server, const TempDir& folder, const std::string& pricePath,
                              const ZipMembers& moreMembers = {});
