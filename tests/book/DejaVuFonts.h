// The demo tenant's faces for the tests that draw or measure text: DejaVu
// Sans (regular and bold) and DejaVu Serif registered from Debian's files,
// "Verdana" mapped to DejaVu Sans as the tenant maps it, DejaVu Sans the
// default face at 12 points. GUI thread, once per process.
#pragma once

#include "render/FontDefinition.h"
#include "render/FontDefinitionList.h"
#include "render/FontMapping.h"
#include "render/FontRegistry.h"

#include <wx/arrstr.h>

inline void RegisterDejaVuFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    wxArrayString folders;
    folders.Add("/usr/share/fonts/truetype/dejavu");
    SetFontFolders(folders);
    static FontDefinitionList definitions;
    definitions.DeleteContents(true);
    definitions.Append(new FontDefinition("DejaVu Sans", false, false, "DejaVuSans.ttf", 0));
    definitions.Append(new FontDefinition("DejaVu Sans", true, false, "DejaVuSans-Bold.ttf", 0));
    definitions.Append(new FontDefinition("DejaVu Serif", false, false, "DejaVuSerif.ttf", 0));
    static FontMapping verdana("DejaVu Sans", 100);
    FontMappingMap mappings;
    mappings["Verdana"] = &verdana;
    RegisterFonts(definitions, mappings);
    SetDefaultFont("DejaVu Sans", 12);
}
