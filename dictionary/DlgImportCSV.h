#pragma once

#include "dictionary/core/CsvFile.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxChoice;
class wxCommandEvent;
class wxFlexGridSizer;
class wxListCtrl;
class wxRadioButton;
class wxSizer;
class wxSpinCtrl;
class wxSpinEvent;

// Asks how a CSV file is read (character set, first row, separator, text
// delimiter) and previews its first rows cut into the caller's columns.
// The caller reads the choices after OK and reads the file itself.
class DlgImportCSV : public wxDialog
{
public:
    DlgImportCSV(wxWindow* parent, wxWindowID id, const wxString& fileName, const wxArrayString& columnTitles);
    ~DlgImportCSV() override;

    CsvCharset GetCharset() const;
    wxUniChar GetSeparator() const;
    wxUniChar GetDelimiter() const;
    int GetFromRow() const;
    // Separator, delimiter and first row together, as the imports take them.
    CsvChoices GetChoices() const;

    static wxString ParseField(wxString& line, wxUniChar separator, wxUniChar delimiter);

    void LoadPreview();

private:
    // The parts of the dialog, in the order Tab goes through them: the
    // choices in a grid of labels and controls, then OK and Cancel.
    void BuildFileChoices(wxFlexGridSizer* grid);
    void BuildSeparatorChoices(wxFlexGridSizer* grid);
    void BuildDelimiterChoice(wxFlexGridSizer* grid);
    wxSizer* BuildButtons();
    void BindChoices();
    // Sizes the columns to their texts and the list to its rows.
    void FitPreview();
    void OnChoiceChanged(wxCommandEvent& event);
    void OnRowChanged(wxSpinEvent& event);
    void OnSeparatorChanged(wxCommandEvent& event);

    wxString m_fileName;
    wxChoice* m_charset = nullptr;
    wxSpinCtrl* m_fromRow = nullptr;
    wxRadioButton* m_tab = nullptr;
    wxRadioButton* m_comma = nullptr;
    wxRadioButton* m_semicolon = nullptr;
    wxRadioButton* m_space = nullptr;
    wxChoice* m_delimiter = nullptr;
    wxListCtrl* m_preview = nullptr;
};
