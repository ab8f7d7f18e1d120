/*
 * Collects the choices for one StarDict import in a modal dialog. ImportStarDictFile seeds the two
 * ignore texts from stored settings before showing it, and after OK takes one StarDictOptions from
 * GetOptions, so the import itself never touches a control. The values are read from live
 * controls, so the dialog object must outlast that call.
 */
#pragma once

#include "dictionary/core/StarDictOptions.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

// The options of one StarDict import. Holds only its controls: the caller
// fills the two lists, shows it and reads the getters after OK.
class DlgImportSD : public wxDialog
{
public:
    DlgImportSD(wxWindow* parent, wxWindowID id);
    ~DlgImportSD() override;

    void SetIgnore(const wxString& text);
    wxString GetIgnore() const;
    void SetIgnoreStart(const wxString& text);
    wxString GetIgnoreStart() const;
    bool IsIgnoreFirstWordInTranslation() const;
    bool IsChangeForeignIfSimilar() const;
    bool IsIgnoreFirstWordInLine() const;
    bool IsIgnoreRoundBrackets() const;
    bool IsIgnoreSquareBrackets() const;
    bool IsIgnoreCurlyBrackets() const;
    bool IsIgnoreAngleBrackets() const;
    wxString GetIgnoreTill() const;
    bool IsForeignToLower() const;
    bool IsTranslationToLower() const;
    bool IsIgnoreExpressions() const;
    bool IsApplyToForeign() const;

    // Every option at once, as the import takes them.
    StarDictOptions GetOptions() const;

    // Declared without values here, so code that includes this header cannot use them as
    // compile-time constants such as case labels.
    static const long ID_STATICTEXT1;
    static const long ID_TEXTCTRL1;
    static const long ID_STATICTEXT2;
    static const long ID_TEXTCTRL2;
    static const long ID_CHECKBOX1;
    static const long ID_CHECKBOX2;
    static const long ID_CHECKBOX3;
    static const long ID_STATICTEXT3;
    static const long ID_CHECKBOX4;
    static const long ID_CHECKBOX5;
    static const long ID_CHECKBOX6;
    static const long ID_CHECKBOX7;
    static const long ID_STATICTEXT4;
    static const long ID_TEXTCTRL3;
    static const long ID_CHECKBOX8;
    static const long ID_CHECKBOX9;
    static const long ID_CHECKBOX10;
    static const long ID_CHECKBOX11;

private:
    // The parts of the dialog, top to bottom.
    void BuildIgnoredTexts(wxSizer* top);
    void BuildBrackets(wxSizer* top);
    void BuildIgnoreTill(wxSizer* top);
    void BuildChanges(wxSizer* top);
    void BuildButtons(wxSizer* top);

    // Plain pointers to child windows: wxWidgets destroys the children with the dialog, so the
    // destructor must not delete them, and none may be used once the dialog is gone.
    wxStaticText* m_ignoreLabel;
    wxTextCtrl* m_ignore;
    wxStaticText* m_ignoreStartLabel;
    wxTextCtrl* m_ignoreStart;
    wxCheckBox* m_firstWordInTranslation;
    wxCheckBox* m_changeIfSimilar;
    wxCheckBox* m_firstWordInLine;
    wxStaticText* m_bracketsLabel;
    wxCheckBox* m_round;
    wxCheckBox* m_square;
    wxCheckBox* m_curly;
    wxCheckBox* m_angle;
    wxStaticText* m_ignoreTillLabel;
    wxTextCtrl* m_ignoreTill;
    wxCheckBox* m_foreignToLower;
    wxCheckBox* m_translationToLower;
    wxCheckBox* m_ignoreExpressions;
    wxCheckBox* m_applyToForeign;

    // Needs a matching event table in exactly one source file. The macro also changes the access
    // level, so members added after it would not be private.
    wxDECLARE_EVENT_TABLE();
};
