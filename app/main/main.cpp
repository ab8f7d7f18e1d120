#include "app/TarmeloApp.h"

#include <wx/app.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A program started with standard input, output or error closed would give
// that number to the next file it opens (the lock file): whatever goes to
// stderr would land in it.
void OpenNullOnClosedStandardFiles()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

// Before main, so that no library's start-up opens a file first.
[[maybe_unused]] const bool g_standardFilesOpen = (OpenNullOnClosedStandardFiles(), true);

} // namespace

int main(int argc, char** argv)
{
    // Creating the application here also makes the linker keep it: nothing
    // else in this file refers to the library object that holds it.
    wxApp::SetInstance(new TarmeloApp);
    return wxEntry(argc, argv);
}
