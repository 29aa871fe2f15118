// An order package as Python's zipfile reads it (package_check.py beside
// this file): its entries in archive order, the picture references of its
// "book.dat" and how many "origFile" attributes that holds.
#pragma once

#include "support/RunTool.h"
#include "support/TestPaths.h"

#include <wx/string.h>

#include <sstream>
#include <string>
#include <vector>

// One entry as package_check.py describes it.
struct PackageEntry {
    std::string name;
    int method = 0;
    std::string size, crc, stored, data, time;
};

struct Package {
    bool readable = false;
    std::vector<PackageEntry> entries;
    std::vector<std::string> references;
    int origFiles = -1;

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const PackageEntry& entry : entries)
            names.push_back(entry.name);
        return names;
    }
    const PackageEntry* Find(const std::string& name) const
    {
        for (const PackageEntry& entry : entries)
            if (entry.name == name)
                return &entry;
        return nullptr;
    }
};

inline Package ReadPackage(const wxString& path)
{
    std::string output;
    Package package;
    package.readable =
        RunTool({"python3", SourcePath("tests/support/package_check.py").utf8_string(), path.utf8_string()}, {},
                &output) == 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "entry") {
            PackageEntry entry;
            words >> entry.name >> entry.method >> entry.size >> entry.crc >> entry.stored >> entry.data >> entry.time;
            package.entries.push_back(entry);
        } else if (kind == "references") {
            for (std::string name; words >> name;)
                package.references.push_back(name);
        } else if (kind == "origFile") {
            words >> package.origFiles;
        }
    }
    return package;
}
