#pragma once

#include <wx/panel.h>

class wxButton;
class wxCheckBox;
class wxFlexGridSizer;
class wxHotKeyTextCtrl;
class wxRadioBox;
class wxSizer;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

// The "Screenshot" page of the options dialog: whole screen or an area, the
// folder and format of the images, and the hot key. It holds the values only
// in its controls; the dialog loads, checks and stores them.
class OptScreenshot : public wxPanel
{
public:
    OptScreenshot(wxWindow* parent, wxWindowID id);

    // With "Full screen" off the area must not be empty: otherwise shows
    // "Incorrect screenshot size" and returns false.
    bool ValidateArea();

    bool GetFullScreen() const;
    void SetFullScreen(bool on);
    int GetTop() const;
    void SetTop(int value);
    int GetBottom() const;
    void SetBottom(int value);
    int GetLeft() const;
    void SetLeft(int value);
    int GetRight() const;
    void SetRight(int value);
    wxString GetPath() const;
    void SetPath(const wxString& path);
    int GetFormat() const;
    // A format outside 0 to 2 leaves "jpg" selected.
    void SetFormat(int format);
    int GetHotKeyCode() const;
    void SetHotKeyCode(int code);
    int GetHotKeyModifiers() const;
    void SetHotKeyModifiers(int modifiers);

private:
    // The parts of the page, top to bottom, under the full-screen check.
    void BuildArea(wxSizer* column);
    // One edge of the area: its label and its spin control up to max.
    wxSpinCtrl* AddCoordinate(wxFlexGridSizer* grid, int index, wxWindowID labelId, const wxString& label,
                              const char* labelName, wxWindowID spinId, const char* spinName, int max);
    void BuildImageFiles(wxSizer* column);
    void BuildHotKey(wxSizer* column);
    void OnFullScreenClick(wxCommandEvent& event);
    void ApplyFullScreen();

    wxCheckBox* m_fullScreen = nullptr;
    wxStaticText* m_areaLabels[4] = {};
    wxSpinCtrl* m_top = nullptr;
    wxSpinCtrl* m_bottom = nullptr;
    wxSpinCtrl* m_left = nullptr;
    wxSpinCtrl* m_right = nullptr;
    wxTextCtrl* m_path = nullptr;
    wxButton* m_pathButton = nullptr;
    wxRadioBox* m_format = nullptr;
    wxHotKeyTextCtrl* m_hotKey = nullptr;
};
