#include "platform/SoundPlayer.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <vector>

namespace {

// The player started last, until it ends; 0 when none runs. Its pid cannot
// be handed to another process before the toolkit has reaped it, which is
// when OnTerminate runs.
long g_playingPid = 0;

class PlayerProcess : public wxProcess
{
public:
    void OnTerminate(int pid, int) override
    {
        if (g_playingPid == pid)
            g_playingPid = 0;
        delete this;
    }
};

} // namespace

void SoundPlayer::StopPlaying()
{
    if (g_playingPid == 0)
        return;
    wxLogNull quiet;
    wxProcess::Kill(static_cast<int>(g_playingPid), wxSIGTERM);
    g_playingPid = 0;
}

wxString SoundPlayer::FindPlayer()
{
    static const char* const players[] = {"pw-play", "paplay", "aplay"};
    wxPathList folders;
    folders.AddEnvList("PATH");
    for (const char* player : players) {
        for (const wxString& folder : folders) {
            const wxFileName candidate(folder, player);
            if (candidate.IsFileExecutable())
                return candidate.GetFullPath();
        }
    }
    return wxString();
}

bool SoundPlayer::Play(const wxString& path) const
{
    if (path.empty() || !wxFileName::IsFileReadable(path) || wxDirExists(path))
        return false;
    const wxString player = FindPlayer();
    if (player.empty())
        return false;
    // The path goes to the player as one argument of its own: no shell ever
    // sees it, so blanks, quotes or semicolons in a word stay harmless. It is
    // made absolute, so that a sound folder named "-x" (the course file sets
    // it) never reaches the player as an option.
    const wxString program = player;
    const wxString file = path.StartsWith("/") ? path : wxGetCwd() + "/" + path;
    const wchar_t* argv[] = {program.wc_str(), file.wc_str(), nullptr};
    StopPlaying();
    wxLogNull quiet; // a player that fails to start is not worth a message box
    auto* process = new PlayerProcess;
    const long pid = wxExecute(argv, wxEXEC_ASYNC | wxEXEC_HIDE_CONSOLE, process);
    if (pid <= 0)
        return false; // the process object stays: whether the toolkit still uses it is not said
    g_playingPid = pid;
    return true;
}
