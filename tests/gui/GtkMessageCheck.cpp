/*
 * Turns GLib log messages into test failures: the installed writer picks the domain and the text
 * out of each message's fields, adds a failure for those that matter and then hands the unchanged
 * fields to GLib's default writer, whose result it returns.
 */
#include "tests/gui/GtkMessageCheck.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string FieldText(const GLogField& field)
{
    const char* text = static_cast<const char*>(field.value);
    if (!text)
        return std::string();
    // A negative length marks a null-terminated value; otherwise the bytes may have no terminator,
    // so the length must bound the copy.
    return field.length < 0 ? std::string(text) : std::string(text, static_cast<size_t>(field.length));
}

GLogWriterOutput CheckMessage(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    std::string domain;
    std::string message;
    for (gsize i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
            domain = FieldText(fields[i]);
        else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
            message = FieldText(fields[i]);
    }
    const bool toolkit = domain == "Gtk" || domain == "Gdk";
    const bool critical = (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)) != 0;
    if (critical || (toolkit && (level & G_LOG_LEVEL_WARNING) != 0))
        ADD_FAILURE() << domain << (critical ? "-CRITICAL: " : "-WARNING: ") << message;
    return g_log_writer_default(level, fields, count, data);
}

} // namespace

void InstallGtkMessageCheck()
{
    g_log_set_writer_func(CheckMessage, nullptr, nullptr);
}
