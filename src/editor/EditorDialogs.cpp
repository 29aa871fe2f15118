/*
 * Keeps the installed dialogs in one pointer, which is cleared when that instance is destroyed.
 */
#include "editor/EditorDialogs.h"

namespace {
EditorDialogs* g_dialogs = nullptr;
}

EditorDialogs::~EditorDialogs()
{
    if (g_dialogs == this)
        g_dialogs = nullptr;
}

EditorDialogs* EditorDialogs::Get()
{
    return g_dialogs;
}

void EditorDialogs::Set(EditorDialogs* dialogs)
{
    g_dialogs = dialogs;
}
