/*
 * Looks up two library functions by name at run time and uses them to clear one GTK setting, doing
 * nothing if either is absent.
 */
#include "app/ToolkitAnimations.h"

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

void TurnOffToolkitAnimations()
{
#ifdef __WXGTK__
    // GTK is loaded by the toolkit; its development headers are not needed.
    using SettingsGetter = void* (*)();
    using PropertySetter = void (*)(void* object, const char* first, ...);
    static const auto defaultSettings =
        reinterpret_cast<SettingsGetter>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    static const auto setProperties = reinterpret_cast<PropertySetter>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (defaultSettings == nullptr || setProperties == nullptr)
        return;
    void* settings = defaultSettings();
    // The typed null ends the variadic property list; a plain 0 could be passed as an int.
    if (settings != nullptr)
        setProperties(settings, "gtk-enable-animations", 0, static_cast<const char*>(nullptr));
#endif
}
