#pragma once

#include <wx/string.h>

// A fresh, empty home folder for one test: HOME points at it while the
// object lives, and it is removed afterwards.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    // The folder, without a trailing separator.
    const wxString& Path() const { return m_path; }
    // The application folder, with a trailing separator.
    wxString AppFolder() const { return m_path + "/.tarmelo/"; }
    // The course folder, with a trailing separator.
    wxString DictFolder() const { return AppFolder() + "dict/"; }

private:
    wxString m_path;
    wxString m_oldHome;
    bool m_hadHome = false;
};

// Reads or writes a whole file as bytes.
std::string ReadBytes(const wxString& path);
bool WriteBytes(const wxString& path, const std::string& bytes);
