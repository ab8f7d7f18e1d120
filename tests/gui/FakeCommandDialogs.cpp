/*
 * Each chooser logs its request, then takes the front entry of its own queue, so a cancelled call
 * is recorded too. The caller's out parameters are written only when the result is true. Modal
 * dialogs are logged by title and answered by a callback or a queue of ids.
 */
#include "tests/gui/FakeCommandDialogs.h"

#include <wx/dialog.h>

namespace {
// An exhausted queue and a scripted nullopt look the same to the caller, but only the latter uses
// up an entry.
template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& queue)
{
    if (queue.empty())
        return std::nullopt;
    // Copied first, since pop_front destroys the element.
    std::optional<T> next = queue.front();
    queue.pop_front();
    return next;
}
} // namespace

bool FakeCommandDialogs::ChooseFile(wxWindow*, const wxString& message, const wxString& filter, wxString& path)
{
    fileFilters.push_back(filter);
    fileMessages.push_back(message);
    const auto next = Next(files);
    if (!next)
        return false;
    path = *next;
    return true;
}

bool FakeCommandDialogs::ChooseFolder(wxWindow*, const wxString& message, wxString& path)
{
    // Logged before path is overwritten, so the entry keeps the starting folder.
    foldersAsked.emplace_back(message, path);
    const auto next = Next(folders);
    if (!next)
        return false;
    path = *next;
    return true;
}

bool FakeCommandDialogs::ChooseSaveFile(wxWindow*, const wxString& message, const wxString& filter, wxString& path,
                                        int& filterIndex)
{
    saveFilters.push_back(filter);
    saveMessages.push_back(message);
    const auto next = Next(saveFiles);
    if (!next)
        return false;
    path = next->first;
    filterIndex = next->second;
    return true;
}

bool FakeCommandDialogs::ChooseOne(wxWindow*, const wxString& message, const wxString& caption,
                                   const wxArrayString& names, int& selection)
{
    choicesAsked.push_back({message, caption, names, selection});
    const auto next = Next(choices);
    if (!next)
        return false;
    selection = *next;
    return true;
}

int FakeCommandDialogs::ShowModal(wxDialog& dialog)
{
    modalTitles.push_back(dialog.GetTitle());
    // A set runModal takes precedence and leaves modalResults unconsumed.
    if (runModal)
        return runModal(dialog);
    if (modalResults.empty())
        return wxID_CANCEL;
    const int result = modalResults.front();
    modalResults.pop_front();
    return result;
}
