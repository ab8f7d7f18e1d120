/*
 * Hosts the five game panels in one notebook and starts a game whenever its tab is selected. Tab
 * clicks and StepGame reach OnPageChanged through the notebook's page-changing event, while Start
 * calls it directly with an event it builds itself. OnPageChanged picks the panel by page index,
 * so the order of the AddPage calls and the case numbers must stay in step.
 */
#include "games/WordGame.h"

#include "data/CData.h"
#include "games/GameAcrostics.h"
#include "games/GameAnagrams.h"
#include "games/GameCatchword.h"
#include "games/GameHangman.h"
#include "games/GameMatch.h"

#include <wx/aui/auibook.h>
#include <wx/sizer.h>

namespace {

const long ID_AUINOTEBOOK1 = wxNewId();

// The game panels' fixed window identifiers, in tab order.
const wxWindowID ID_HANGMAN = 5999;
const wxWindowID ID_MATCH = 6000;
const wxWindowID ID_ANAGRAMS = 6001;
const wxWindowID ID_CATCHWORD = 6002;
const wxWindowID ID_ACROSTICS = 6003;

} // namespace

wxBEGIN_EVENT_TABLE(WordGame, wxPanel)
wxEND_EVENT_TABLE()

WordGame::WordGame(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    m_notebook = new wxAuiNotebook(this, ID_AUINOTEBOOK1, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    m_notebook->SetName("ID_AUINOTEBOOK1");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_notebook, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    sizer->Fit(this);
    sizer->SetSizeHints(this);

    // Before the first page: adding it sends the notification that starts Hangman.
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &WordGame::OnPageChanged, this, ID_AUINOTEBOOK1);

    // Each panel is stored in its member before its page is added: the first AddPage already runs
    // OnPageChanged for index 0, which needs m_hangman to be set.
    m_hangman = new GameHangman(m_notebook, ID_HANGMAN);
    m_notebook->AddPage(m_hangman, _("Hangman"), false);
    m_match = new GameMatch(m_notebook, ID_MATCH);
    m_notebook->AddPage(m_match, _("Match"), false);
    m_anagrams = new GameAnagrams(m_notebook, ID_ANAGRAMS);
    m_notebook->AddPage(m_anagrams, _("Anagrams"), false);
    m_catchword = new GameCatchword(m_notebook, ID_CATCHWORD);
    m_notebook->AddPage(m_catchword, _("Catchword"), false);
    m_acrostics = new GameAcrostics(m_notebook, ID_ACROSTICS);
    m_notebook->AddPage(m_acrostics, _("Acrostics"), false);
}

WordGame::~WordGame()
{
    // The notebook removes its pages when it goes, selecting others as it
    // does: no game may start then.
    Unbind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &WordGame::OnPageChanged, this, ID_AUINOTEBOOK1);
}

void WordGame::Start()
{
    // This event is never dispatched, so its type does not matter. It must name m_notebook as its
    // object, or OnPageChanged would pass it on without starting a game.
    wxAuiNotebookEvent event(wxEVT_NULL, 0);
    event.SetEventObject(m_notebook);
    event.SetSelection(m_notebook->GetSelection());
    event.SetOldSelection(-1);
    OnPageChanged(event);
}

bool WordGame::StepGame(bool forward)
{
    const int current = m_notebook->GetSelection();
    // With five pages, stepping forward from 4 gives 5 and stepping back from 0 gives -1; both are
    // refused, with no wrapping round.
    const int next = current + (forward ? 1 : -1);
    if (current == wxNOT_FOUND || next < 0 || next >= static_cast<int>(m_notebook->GetPageCount()))
        return false;
    wxWindow* const focus = FindFocus();
    // Read before the page changes, as the switch hides the current page and can move the focus.
    // No focus at all counts as being in the game; focus elsewhere, such as in another control of
    // the window, is left alone.
    const bool focusInGame = focus == nullptr || m_notebook->GetPage(static_cast<size_t>(current))->IsDescendant(focus);
    m_notebook->SetSelection(static_cast<size_t>(next));
    // The selection is checked again because a page change can be vetoed, and the focus must not
    // go to a page that is not shown.
    if (focusInGame && m_notebook->GetSelection() == next)
        m_notebook->GetPage(static_cast<size_t>(next))->SetFocus();
    return true;
}

void WordGame::OnPageChanged(wxAuiNotebookEvent& event)
{
    // Only this page's own notebook: the tab control's click goes on to it.
    if (event.GetEventObject() != m_notebook) {
        event.Skip();
        return;
    }
    if (theData == nullptr)
        return;
    switch (event.GetSelection()) {
    case 0:
        if (m_hangman)
            m_hangman->Start();
        break;
    case 1:
        if (m_match)
            m_match->Start();
        break;
    case 2:
        if (m_anagrams)
            m_anagrams->Start();
        break;
    case 3:
        if (m_catchword)
            m_catchword->Start();
        break;
    case 4:
        if (m_acrostics)
            m_acrostics->Start();
        break;
    default:
        break;
    }
}
