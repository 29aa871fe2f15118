/*
 * Hands out the platform's services: one spell checker shared for the whole process, a new disc
 * writer on each call, and a case-blind test of picture file names.
 */
#include "platform/PlatformFactories.h"

#include "platform/HunspellSpellChecker.h"
#include "platform/LibburnCDWriter.h"

#include <wx/string.h>

void InitPlatform()
{
    // Nothing to prepare: the spell checker and the burn libraries start on
    // first use.
}

SpellChecker* GetSpellChecker()
{
    // A function-local static is built on the first call, and only once even when callers race.
    static HunspellSpellChecker checker;
    return &checker;
}

bool IsCDWriterAvailable()
{
    return true;
}

std::unique_ptr<CDWriter> CreateCDWriter()
{
    return std::make_unique<LibburnCDWriter>();
}

bool IsImageFile(const wxString& name)
{
    static const char* const kPatterns[] = {"*.jpg", "*.jpe*", "*.tif*", "*.png"};
    // Lowering the name lets the lower-case patterns match any case, so "PHOTO.JPEG" matches
    // "*.jpe*".
    const wxString lower = name.Lower();
    for (const char* pattern : kPatterns) {
        if (wxMatchWild(pattern, lower, false))
            return true;
    }
    return false;
}
