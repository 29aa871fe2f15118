// Entry point of the test executables that need no display: the toolkit's
// base library is initialised, no GUI.
#include "foundation/Utf8Codeset.h"

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 2;
    // Texts with umlauts convert as they do in the program.
    UseUtf8Codeset();
    return RUN_ALL_TESTS();
}
