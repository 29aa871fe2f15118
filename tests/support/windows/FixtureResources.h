// The resource archives of the window tests, built from the demo tenant's by
// tests/support/fixture_resources.py: the demo's texts, fonts and tenant,
// with each of the 29 named colours and each skin bitmap a solid colour of
// its own. One archive per "style" text: "default", "KVR", "Tessaline".
// The variant "demo" is the demo tenant's own archive from the program
// folder, with its real colours and skins, for looking at windows as the
// program shows them (ReadableWindows.h); "demo-Tessaline" is that archive
// with the style "Tessaline".
#pragma once

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <string>

// Makes the program-wide resource registry read the variant's archive and
// registers its fonts, as start-up does. The registry loads once per
// process: asking for another variant afterwards fails (run such a check
// with EXPECT_IN_FRESH_PROCESS). The current folder is left as it was.
testing::AssertionResult UseFixtureResources(const std::string& variant = "default");

// The folder holding the variant's resource.db.
wxString FixtureResourceFolder(const std::string& variant);

// The solid colour the fixture gives a named colour or a skin bitmap; the
// invalid colour for a name it does not know.
wxColour FixtureColour(const wxString& name);
