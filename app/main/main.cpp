#include "app/TarmeloApp.h"

#include <wx/app.h>

int main(int argc, char** argv)
{
    // Creating the application here also makes the linker keep it: nothing
    // else in this file refers to the library object that holds it.
    wxApp::SetInstance(new TarmeloApp);
    return wxEntry(argc, argv);
}
