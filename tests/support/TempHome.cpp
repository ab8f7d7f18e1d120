/*
 * Makes a uniquely named folder and points HOME at it, undoing both at destruction; two free
 * functions move whole files as raw bytes.
 */
#include "tests/support/TempHome.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

TempHome::TempHome()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarmelo-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a 0
    // byte.
    buffer.push_back('\0');
    if (char* made = mkdtemp(buffer.data()))
        m_path = wxString::FromUTF8(made);
    m_hadHome = wxGetEnv("HOME", &m_oldHome);
    wxSetEnv("HOME", m_path);
}

TempHome::~TempHome()
{
    // A HOME that was unset before becomes unset again, not empty.
    if (m_hadHome)
        wxSetEnv("HOME", m_oldHome);
    else
        wxUnsetEnv("HOME");
    // The path stays empty when mkdtemp fails; nothing is removed then.
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

std::string ReadBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool WriteBytes(const wxString& path, const std::string& bytes)
{
    std::ofstream out(path.utf8_string(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
