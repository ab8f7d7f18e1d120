#include "app/SoundPlayer.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <vector>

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
    // sees it, so blanks, quotes or semicolons in a word stay harmless.
    const wxString program = player;
    const wxString file = path;
    const wchar_t* argv[] = {program.wc_str(), file.wc_str(), nullptr};
    wxLogNull quiet; // a player that fails to start is not worth a message box
    return wxExecute(argv, wxEXEC_ASYNC | wxEXEC_HIDE_CONSOLE) > 0;
}
