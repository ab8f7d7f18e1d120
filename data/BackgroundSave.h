#pragma once

#include "data/AtomicFileWriter.h"

#include <wx/string.h>

#include <functional>
#include <memory>

#include <sys/types.h>

class SlowWorkStatus;
class wxTimer;

// A save that does not stop the window: a child process forked at its start
// writes the temporary file from its copy-on-write image of the program, so
// it writes what the program held at that instant, while the window goes on
// taking input. The child only serialises and writes; it shows nothing and
// ends with _exit, reporting by its exit status. The window renames the file
// once the child has ended well (AtomicFileWriter::Commit), or reports the
// reason. One runs at a time.
class BackgroundSave
{
public:
    // saved runs on the event loop when the save is over: true once the
    // file is in place.
    using Finished = std::function<void(bool saved)>;

    BackgroundSave();
    // Cancels a save still under way.
    ~BackgroundSave();
    BackgroundSave(const BackgroundSave&) = delete;
    BackgroundSave& operator=(const BackgroundSave&) = delete;

    // Starts writing path through content in a child; statusText shows in
    // the status bar while a save runs past half a second. False when no
    // child could be started or one runs already: nothing was written.
    bool Start(const wxString& path, const AtomicFileWriter::Content& content, const wxString& statusText,
               Finished finished);
    bool IsRunning() const { return m_pid > 0; }
    // Ends the child and removes its temporary file; nothing is reported and
    // finished does not run. A save in the window's own time comes next.
    void Cancel();
    // Waits for the child to end, then finishes as when the watch sees it end.
    void Wait();

private:
    class Watch;

    // Finishes once the child has ended; false while it still runs.
    bool Reap(bool wait);

    pid_t m_pid = -1;
    wxString m_path;
    Finished m_finished;
    std::unique_ptr<SlowWorkStatus> m_status;
    std::unique_ptr<Watch> m_watch;
};
