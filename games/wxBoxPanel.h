#pragma once

#include "games/core/BoxFill.h"

#include <wx/panel.h>

class wxDC;

// A square box showing one character on a coloured field with a thick black
// frame; the Anagrams game builds its letter and answer rows of them. The box
// only keeps and shows its state: what a click means is the game's affair.
class wxBoxPanel : public wxPanel
{
public:
    wxBoxPanel(wxWindow* parent, int index, const wxSize& size, const wxString& label);
    ~wxBoxPanel() override;

    // The text drawn in the box; the window's own title is left alone.
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override;
    void ClearLabel();

    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    // Links the box to the partner at index in the other row; clears the marks and the selection.
    void SetLink(int index);
    int GetLink() const { return m_link; }
    bool IsLinked() const { return m_link >= 0; }
    // Back to the state after construction, the label aside.
    void Reset();
    int GetIndex() const { return m_index; }
    void SetWrong(bool wrong);
    void SetRight(bool right);

    // The field colour the box shows now.
    BoxFill GetFill() const;

    // Draws the box at once.
    void Repaint();
    void Draw(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnFocus(wxFocusEvent& event);

    bool m_selected = false;
    wxString m_label;
    int m_link = -1;
    int m_index;
    bool m_wrong = false;
    bool m_right = false;

    wxDECLARE_EVENT_TABLE();
};
