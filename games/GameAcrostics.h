#pragma once

#include "games/core/AcrosticPuzzle.h"

#include <wx/panel.h>

#include <vector>

class wxBoxSizer;
class wxButton;
class wxFlexGridSizer;
class wxScrolledWindow;
class wxTextCtrl;
class WrappingText;

// The "Acrostics" tab: a key word read down gives the first letters of the
// rows and read up their last letters; the learner types the middle of each
// row's word, with its translations as the clue, and Enter checks the row.
// The rows scroll in an area of their own between the buttons and the help,
// so that a long key word keeps both in view.
class GameAcrostics : public wxPanel
{
public:
    GameAcrostics(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);
    ~GameAcrostics() override;

    // A new puzzle; the one in progress is abandoned.
    void Start();
    // Searches a new puzzle and rebuilds the grid; only the header row when none fits.
    void NewPuzzle(wxCommandEvent& event);

private:
    void OnAnswer(wxCommandEvent& event);
    void OnRowText(wxCommandEvent& event);
    void OnRowEnter(wxCommandEvent& event);
    // The row of a middle box; -1 for a box that is not one of this puzzle's.
    int RowOf(wxObject* box) const;
    wxString ExpectedMiddle(size_t row) const;
    // Makes the middle boxes wide enough for the puzzle's longest middle.
    void WidenMiddleBoxes();
    // Says why the course gives no puzzle, or that it gives no other; an
    // empty text hides the notice.
    void ShowNotice(const wxString& text);

    AcrosticPuzzle m_puzzle;
    // The middle boxes, row 0 first.
    std::vector<wxTextCtrl*> m_middleBoxes;

    wxBoxSizer* m_mainSizer = nullptr;
    // The area of the rows, holding the grid and its controls.
    wxScrolledWindow* m_rows = nullptr;
    wxFlexGridSizer* m_grid = nullptr;
    wxButton* m_answer = nullptr;
    wxButton* m_next = nullptr;
    WrappingText* m_notice = nullptr;

    wxDECLARE_EVENT_TABLE();
};
