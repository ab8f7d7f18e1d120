#pragma once

#include <wx/string.h>

// Plays a sound file through the first command-line player found on the
// search path: the toolkit's own sound class has only the old OSS backend
// here, which modern systems lack. The player runs on its own; nothing waits
// for it, but a new sound stops the one this program started before, so that
// fast stepping never piles up players.
class SoundPlayer
{
public:
    // Stops the sound still playing from this program, then starts playing
    // path; false, showing nothing, when the file cannot be read or no player
    // exists.
    bool Play(const wxString& path) const;

    // Stops the player this program started last, if it still runs.
    static void StopPlaying();

    // The full path of the first player found (pw-play, paplay, aplay), empty
    // when there is none.
    static wxString FindPlayer();
};
