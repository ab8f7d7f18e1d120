/*
 * Hands out the installed dialogs, or one shared WxCommandDialogs while the pointer is null.
 */
#include "widgets/CommandDialogs.h"

#include "widgets/WxCommandDialogs.h"

namespace {
CommandDialogs* g_installed = nullptr;
}

CommandDialogs& Dialogs()
{
    static WxCommandDialogs real;
    return g_installed ? *g_installed : real;
}

void SetCommandDialogs(CommandDialogs* dialogs)
{
    g_installed = dialogs;
}
