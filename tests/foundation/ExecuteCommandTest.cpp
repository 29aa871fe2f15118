/*
 * Checks that ExecuteCommand runs a program from an argument list, passing each entry as one
 * literal word, and what it answers for exit codes, missing programs and an empty list.
 */
#include "foundation/ExecuteCommand.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/utils.h>

#include <initializer_list>

namespace {
wxArrayString Arguments(std::initializer_list<const char*> words)
{
    wxArrayString arguments;
    for (const char* word : words)
        arguments.Add(word);
    return arguments;
}
}

TEST(ExecuteCommandTest, PassesArgumentsLiterallyWithoutAShell)
{
    TempDir temp;
    // Spaces, a semicolon, substitutions and a glob: a shell would split or expand them, so a
    // single file of exactly this name shows none was used.
    const wxString tricky = "a b;touch pwned $(id) `x` *";
    wxArrayString arguments = Arguments({"/usr/bin/touch"});
    arguments.Add(temp.Path(tricky));
    EXPECT_EQ(ExecuteCommand(arguments, wxEXEC_SYNC), 0);
    wxArrayString files;
    wxDir::GetAllFiles(temp.GetPath(), &files);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], temp.Path(tricky));
}

TEST(ExecuteCommandTest, AnswersTheLaunchersResult)
{
    EXPECT_EQ(ExecuteCommand(Arguments({"/bin/false"}), wxEXEC_SYNC), 1);
    EXPECT_EQ(ExecuteCommand(Arguments({"/no/such/program"}), wxEXEC_SYNC), -1);
    // An empty list answers -1 when run synchronously but 0 when run asynchronously.
    EXPECT_EQ(ExecuteCommand(wxArrayString(), wxEXEC_SYNC), -1);
    EXPECT_EQ(ExecuteCommand(wxArrayString(), wxEXEC_ASYNC), 0);
}
