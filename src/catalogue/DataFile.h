// The fixed names of the program's data files and folders, as indices of one
// table (ResourceRegistry::DataFileName). The names are bare; each user
// places them. Index 4 is not used.
#pragma once

enum class DataFile {
    ResourceDatabase = 0,    // "resource.db", the resource archive
    ResourceDescription = 1, // "resource.xml", inside the archive
    LayoutDescription = 2,   // "layout.xml", inside the archive
    PreferencesFile = 3,     // "lorvanta.xml"
    PriceListCache = 5,      // "lorvanta-cache7.xml"
    UpdateList = 6,          // "update.xml"
    FontsFolder = 7,         // "../Resources/Fonts"
    OriginFile = 8,          // "origin.db"
    RemoteTemplateIndex = 9, // "lorvanta-tcache.xml"
    LocalTemplateIndex = 10, // "lorvanta-templates.xml"
    TemplatesFolder = 11     // "Lorvanta-Vorlagen"
};
