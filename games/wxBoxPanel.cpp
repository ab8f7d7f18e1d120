#include "games/wxBoxPanel.h"

#include <wx/dcclient.h>
#include <wx/gdicmn.h>

namespace {

wxColour FillColour(BoxFill fill)
{
    switch (fill) {
    case BoxFill::Selected: return wxTheColourDatabase->Find("WHITE");
    case BoxFill::Right: return wxColour(0, 187, 0);
    case BoxFill::Wrong: return wxTheColourDatabase->Find("RED");
    case BoxFill::Linked: return wxTheColourDatabase->Find("CORAL");
    case BoxFill::Free: break;
    }
    return wxTheColourDatabase->Find("WHEAT");
}

} // namespace

wxBEGIN_EVENT_TABLE(wxBoxPanel, wxPanel)
    EVT_PAINT(wxBoxPanel::OnPaint)
    EVT_SIZE(wxBoxPanel::OnSize)
    EVT_SET_FOCUS(wxBoxPanel::OnFocus)
    EVT_KILL_FOCUS(wxBoxPanel::OnFocus)
wxEND_EVENT_TABLE()

wxBoxPanel::wxBoxPanel(wxWindow* parent, int index, const wxSize& size, const wxString& label)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_label(label),
      m_index(index)
{
}

wxBoxPanel::~wxBoxPanel()
{
}

void wxBoxPanel::SetLabel(const wxString& label)
{
    m_label = label;
    Repaint();
}

wxString wxBoxPanel::GetLabel() const
{
    return m_label;
}

void wxBoxPanel::ClearLabel()
{
    SetLabel(wxString());
}

void wxBoxPanel::SetSelected(bool selected)
{
    m_selected = selected;
    Repaint();
}

void wxBoxPanel::SetLink(int index)
{
    m_wrong = false;
    m_right = false;
    m_selected = false;
    m_link = index;
    Repaint();
}

void wxBoxPanel::Reset()
{
    m_wrong = false;
    m_right = false;
    m_selected = false;
    m_link = -1;
    Repaint();
}

void wxBoxPanel::SetWrong(bool wrong)
{
    m_wrong = wrong;
    m_right = false;
    Repaint();
}

void wxBoxPanel::SetRight(bool right)
{
    m_right = right;
    m_wrong = false;
    Repaint();
}

BoxFill wxBoxPanel::GetFill() const
{
    return ChooseBoxFill(m_selected, m_right, m_wrong, IsLinked());
}

void wxBoxPanel::Repaint()
{
    // A box not on the screen yet (a hidden tab, a row being built while its
    // parent is frozen) has no window of its own to draw on: GTK would draw
    // on the screen's corner. Its first paint draws it.
    if (!IsShownOnScreen() || IsFrozen())
        return;
    wxClientDC dc(this);
    Draw(dc);
}

void wxBoxPanel::Draw(wxDC& dc)
{
    const wxSize size = GetClientSize();
    dc.SetBrush(wxBrush(FillColour(GetFill()), wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(*wxBLACK, 5, wxPENSTYLE_SOLID));
    dc.DrawRectangle(0, 0, size.GetWidth(), size.GetHeight());
    const wxSize text = dc.GetTextExtent(m_label);
    dc.DrawText(m_label, (size.GetWidth() - text.GetWidth()) / 2, (size.GetHeight() - text.GetHeight()) / 2);
    // The box that takes the keys shows it, inside its frame.
    if (HasFocus()) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.DrawRectangle(4, 4, size.GetWidth() - 8, size.GetHeight() - 8);
    }
}

void wxBoxPanel::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    // Once the focus has moved, so that the frame goes with it.
    CallAfter([this] { Repaint(); });
}

void wxBoxPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

void wxBoxPanel::OnSize(wxSizeEvent&)
{
    Repaint();
}
