#include "app/HugePageHeap.h"
#include "app/TarmeloApp.h"

#include <wx/app.h>

#if defined(__GLIBC__) && defined(__linux__)
namespace {

// Before the libraries' initialisers: starting again costs only their loading.
void StartWithHugePageHeap(int, char** argv, char** environment)
{
    UseHugePageHeap(argv, environment);
}

__attribute__((section(".preinit_array"), used)) void (*const startWithHugePageHeap)(int, char**, char**) =
    &StartWithHugePageHeap;

} // namespace
#endif

int main(int argc, char** argv)
{
    RestoreHeapTunables();
    // Creating the application here also makes the linker keep it: nothing
    // else in this file refers to the library object that holds it.
    wxApp::SetInstance(new TarmeloApp);
    return wxEntry(argc, argv);
}
