/*
 * Builds the page that sets what a screenshot covers, where and in which image format it is saved,
 * and its hot key. The constructor has three methods add their controls to one vertical sizer. The
 * full screen box decides whether the four coordinates can be edited, and both a click and
 * SetFullScreen pass through ApplyFullScreen to keep them in step. The setters take coordinates
 * one by one without comparing them; ValidateArea is the step that judges them together.
 */
#include "app/OptScreenshot.h"

#include "app/FolderRow.h"
#include "app/SpinCtrlValue.h"
#include "app/wxHotKeyTextCtrl.h"
#include "data/UserInterface.h"
#include "platform/ScreenCapture.h"
#include "platform/WaylandSession.h"
#include "widgets/SpinCtrlWidth.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

// These are local to this file: ID_SPINCTRL1 here and the constant of the same name on another
// page hold different identifiers.
const wxWindowID ID_CHECKBOX1 = wxNewId();
const wxWindowID ID_STATICTEXT3 = wxNewId();
const wxWindowID ID_SPINCTRL1 = wxNewId();
const wxWindowID ID_STATICTEXT4 = wxNewId();
const wxWindowID ID_SPINCTRL2 = wxNewId();
const wxWindowID ID_STATICTEXT5 = wxNewId();
const wxWindowID ID_SPINCTRL3 = wxNewId();
const wxWindowID ID_STATICTEXT6 = wxNewId();
const wxWindowID ID_SPINCTRL4 = wxNewId();
const wxWindowID ID_STATICTEXT1 = wxNewId();
const wxWindowID ID_TEXTCTRL1 = wxNewId();
const wxWindowID ID_BUTTON1 = wxNewId();
const wxWindowID ID_RADIOBOX1 = wxNewId();
const wxWindowID ID_STATICTEXT2 = wxNewId();
const wxWindowID ID_TEXTCTRL2 = wxNewId();

} // namespace

// The order of the three calls gives both the layout from top to bottom and the tab order. The box
// starts unticked and the coordinates enabled, so the two agree before the first ApplyFullScreen.
OptScreenshot::OptScreenshot(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_fullScreen = new wxCheckBox(this, ID_CHECKBOX1, _("Full screen"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "ID_CHECKBOX1");
    column->Add(m_fullScreen, 0, wxALL, 5);
    BuildArea(column);
    BuildImageFiles(column);
    BuildHotKey(column);

    SetSizer(column);
    column->Fit(this);
    column->SetSizeHints(this);

    m_fullScreen->Bind(wxEVT_CHECKBOX, &OptScreenshot::OnFullScreenClick, this);
}

// The grid has two rows of five cells: a spacer, then label and field twice. Top and Bottom fill
// the first row, Left and Right the second.
void OptScreenshot::BuildArea(wxSizer* column)
{
    // The screen size is the upper limit of the coordinates. On a screen of 1920 by 1080, Bottom
    // may be 1080 and Right 1920, one past the last pixel, because the area ends before them.
    const wxSize screen = ScreenCapture::ScreenSize();
    auto* grid = new wxFlexGridSizer(2, 5, 0, 0);
    grid->AddSpacer(0);
    // TRANSLATORS: the first row of the screenshot area.
    m_top = AddCoordinate(grid, 0, ID_STATICTEXT3, _("Top"), "ID_STATICTEXT3", ID_SPINCTRL1, "ID_SPINCTRL1", screen.y);
    // TRANSLATORS: the row below the screenshot area.
    m_bottom = AddCoordinate(grid, 1, ID_STATICTEXT4, _("Bottom"), "ID_STATICTEXT4", ID_SPINCTRL2, "ID_SPINCTRL2",
                             screen.y);
    // Fills the first cell of the second row; without it Left would move under the spacer above
    // and every later cell would shift.
    grid->AddSpacer(0);
    // TRANSLATORS: the first column of the screenshot area.
    m_left = AddCoordinate(grid, 2, ID_STATICTEXT5, _("Left"), "ID_STATICTEXT5", ID_SPINCTRL3, "ID_SPINCTRL3",
                           screen.x);
    // TRANSLATORS: the column right of the screenshot area.
    m_right = AddCoordinate(grid, 3, ID_STATICTEXT6, _("Right"), "ID_STATICTEXT6", ID_SPINCTRL4, "ID_SPINCTRL4",
                            screen.x);
    column->Add(grid, 0, wxALL, 5);
}

// Adds one label and its number field to the next two cells of the grid and returns the field for
// the caller to keep. The label is kept here, in m_areaLabels.
wxSpinCtrl* OptScreenshot::AddCoordinate(wxFlexGridSizer* grid, int index, wxWindowID labelId, const wxString& label,
                                         const char* labelName, wxWindowID spinId, const char* spinName, int max)
{
    // Each call needs its own index from 0 to 3: with one used twice, a label would be lost to
    // ApplyFullScreen and another slot left unset.
    m_areaLabels[index] = new wxStaticText(this, labelId, label, wxDefaultPosition, wxDefaultSize, 0, labelName);
    grid->Add(m_areaLabels[index], 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // The range comes first: GTK sizes a spin control by the digits of its range.
    auto* spin =
        new wxSpinCtrl(this, spinId, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, max, 0, spinName);
    FitSpinCtrlWidth(spin, 60);
    grid->Add(spin, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    return spin;
}

void OptScreenshot::BuildImageFiles(wxSizer* column)
{
    column->Add(new wxStaticText(this, ID_STATICTEXT1, _("Image save path"), wxDefaultPosition, wxDefaultSize, 0,
                                 "ID_STATICTEXT1"),
                0, wxALL, 5);
    // The row object is local to this method; the page keeps its text box and button, and column
    // takes over its sizer.
    const FolderRow folder(this, ID_TEXTCTRL1, ID_BUTTON1, _("Screenshot path"));
    m_path = folder.path;
    m_pathButton = folder.button;
    column->Add(folder.sizer, 0, wxALL | wxEXPAND, 5);

    // The position in this array is the number that GetFormat returns and SetFormat takes: jpg 0,
    // png 1, bmp 2. Another order would change the meaning of numbers already stored.
    const wxString formats[] = {"jpg", "png", "bmp"};
    // The first 3 is the number of entries in formats and must follow it; the second is the number
    // of columns, which puts the choices in one row.
    m_format = new wxRadioBox(this, ID_RADIOBOX1, _("Image save format"), wxDefaultPosition, wxDefaultSize, 3,
                              formats, 3, wxRA_SPECIFY_COLS, wxDefaultValidator, "ID_RADIOBOX1");
    m_format->SetSelection(0);
    column->Add(m_format, 0, wxALL, 5);
}

// The key field is created on every kind of session, so the hot key accessors can rely on it; only
// its placing differs.
void OptScreenshot::BuildHotKey(wxSizer* column)
{
    column->Add(new wxStaticText(this, ID_STATICTEXT2, _("Hot key (F2-F12) (requires restart)"), wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT2"),
                0, wxALL, 5);
    m_hotKey = new wxHotKeyTextCtrl(this, ID_TEXTCTRL2, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "ID_TEXTCTRL2");
    m_hotKey->SetToolTip(_("Put cursor and press hot key"));
    if (!WaylandSession::IsActive()) {
        column->Add(m_hotKey, 0, wxALL, 5);
        return;
    }
    // The key is still kept, for a session where it works.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The field has no border of its own here, since the row brings the 5 pixels around it.
    row->Add(m_hotKey, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Global hot keys do not work on a Wayland desktop"),
                              wxDefaultPosition, wxDefaultSize, 0, "WaylandHotKeyNote"),
             0, wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
    column->Add(row, 0, wxALL, 5);
}

// Reads the box and enables or greys the four labels and fields to match. Greyed fields keep their
// numbers, so unticking the box brings the former area back.
void OptScreenshot::ApplyFullScreen()
{
    const bool area = !m_fullScreen->IsChecked();
    for (wxStaticText* label : m_areaLabels)
        label->Enable(area);
    for (wxSpinCtrl* spin : {m_top, m_bottom, m_left, m_right})
        spin->Enable(area);
}

// The box already has its new state when this event arrives, so it can simply be read again.
void OptScreenshot::OnFullScreenClick(wxCommandEvent&)
{
    ApplyFullScreen();
}

// Full screen passes whatever the coordinates hold. Otherwise both comparisons are strict: Top 100
// with Bottom 100 is an area without height and fails, while Bottom 101 gives one row and passes.
// On failure the error box has been shown by the time false is returned.
bool OptScreenshot::ValidateArea()
{
    if (GetFullScreen() || (GetTop() < GetBottom() && GetLeft() < GetRight()))
        return true;
    Ui().ShowError(_("Incorrect screenshot size"));
    return false;
}

bool OptScreenshot::GetFullScreen() const { return m_fullScreen->IsChecked(); }
void OptScreenshot::SetFullScreen(bool on)
{
    // Setting the box from code sends no click event, so the fields have to be brought in step by
    // hand.
    m_fullScreen->SetValue(on);
    ApplyFullScreen();
}
int OptScreenshot::GetTop() const { return ReadSpinCtrl(m_top); }
void OptScreenshot::SetTop(int value) { m_top->SetValue(value); }
int OptScreenshot::GetBottom() const { return ReadSpinCtrl(m_bottom); }
void OptScreenshot::SetBottom(int value) { m_bottom->SetValue(value); }
int OptScreenshot::GetLeft() const { return ReadSpinCtrl(m_left); }
void OptScreenshot::SetLeft(int value) { m_left->SetValue(value); }
int OptScreenshot::GetRight() const { return ReadSpinCtrl(m_right); }
void OptScreenshot::SetRight(int value) { m_right->SetValue(value); }
// The text is returned as it stands, with no check that it is empty or names an existing folder.
wxString OptScreenshot::GetPath() const { return m_path->GetValue(); }
void OptScreenshot::SetPath(const wxString& path) { m_path->ChangeValue(path); }
int OptScreenshot::GetFormat() const { return m_format->GetSelection(); }
void OptScreenshot::SetFormat(int format)
{
    // A number outside the list is ignored and the selection stays: with three formats, -1 or 3
    // leaves jpg chosen on a new page.
    if (format >= 0 && format < static_cast<int>(m_format->GetCount()))
        m_format->SetSelection(format);
}
int OptScreenshot::GetHotKeyCode() const { return m_hotKey->GetKeyCode(); }
// The key and its modifiers are set apart, so restoring a hot key takes both this call and
// SetHotKeyModifiers.
void OptScreenshot::SetHotKeyCode(int code) { m_hotKey->SetKeyCode(code); }
int OptScreenshot::GetHotKeyModifiers() const { return m_hotKey->GetModifiers(); }
void OptScreenshot::SetHotKeyModifiers(int modifiers) { m_hotKey->SetModifiers(modifiers); }
