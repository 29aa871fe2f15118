// The few entry points through which the program reaches the platform's
// services: the spell checker, the disc writer and the picture file names.
#pragma once

#include <memory>

class CDWriter;
class SpellChecker;
class wxString;

// Called once at start-up, before the spell checker is first obtained.
void InitPlatform();

// The program-wide spell checker, created on the first call and kept until
// the process ends; never null.
SpellChecker* GetSpellChecker();

// Whether the export may offer the disc transfer.
bool IsCDWriterAvailable();

// A new disc writer for one disc transfer.
std::unique_ptr<CDWriter> CreateCDWriter();

// True for names of pictures the program reads: "*.jpg", "*.jpe*", "*.tif*"
// and "*.png", in any case.
bool IsImageFile(const wxString& name);
