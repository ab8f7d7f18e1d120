// Writes the program's icon as PNG files for the desktop's icon theme:
// IconPngs <folder> <size>... gives <folder>/<size>x<size>.png for each size.
#include <wx/image.h>
#include <wx/init.h>
#include <wx/string.h>

#include <cstdio>

#include "resources/tarmelo.xpm"

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (!initializer.IsOk() || argc < 3) {
        std::fprintf(stderr, "usage: IconPngs <folder> <size>...\n");
        return 1;
    }
    wxImage::AddHandler(new wxPNGHandler);
    wxImage icon(tarmelo_xpm);
    if (!icon.IsOk())
        return 1;
    // Transparency as alpha, so that the averaged edges fade rather than
    // take on the mask's colour.
    icon.InitAlpha();
    for (int i = 2; i < argc; ++i) {
        long size = 0;
        if (!wxString(argv[i]).ToLong(&size) || size <= 0)
            return 1;
        // The icon is drawn in square pixels: larger sizes repeat them,
        // smaller ones average them.
        const wxImageResizeQuality quality =
            size >= icon.GetWidth() ? wxIMAGE_QUALITY_NEAREST : wxIMAGE_QUALITY_BOX_AVERAGE;
        const wxImage scaled = icon.Scale(size, size, quality);
        const wxString path = wxString::Format("%s/%ldx%ld.png", argv[1], size, size);
        if (!scaled.SaveFile(path, wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "IconPngs: cannot write %s\n", static_cast<const char*>(path.utf8_str()));
            return 1;
        }
    }
    return 0;
}
