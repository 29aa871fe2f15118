/*
 * Reads and writes the GTK settings property gtk-enable-animations through GLib functions found at
 * run time. Each function is looked up once, and the calls do nothing when the toolkit lacks them.
 */
#include "ToolkitAnimations.h"

#include "ToolkitFunction.h"

namespace {
using DefaultSettings = void* (*)();
using SetProperties = void (*)(void* object, const char* name, ...);
using GetProperties = void (*)(void* object, const char* name, ...);

constexpr const char* kAnimations = "gtk-enable-animations";

void* Settings()
{
    static const auto settings = ToolkitFunction<DefaultSettings>("gtk_settings_get_default");
    return settings ? settings() : nullptr;
}
}

void TurnOffToolkitAnimations()
{
    static const auto set = ToolkitFunction<SetProperties>("g_object_set");
    if (void* settings = Settings(); settings && set)
        set(settings, kAnimations, 0, nullptr);
}

bool ToolkitAnimates()
{
    static const auto get = ToolkitFunction<GetProperties>("g_object_get");
    // Stays 1 when the settings cannot be read, so a missing toolkit counts as animating.
    int animates = 1;
    if (void* settings = Settings(); settings && get)
        get(settings, kAnimations, &animates, nullptr);
    return animates != 0;
}
