#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>

class LanguageManager;

class TarmeloApp : public wxApp
{
public:
    ~TarmeloApp() override;
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // Builds and shows a new main window; with switchLanguage the catalog is
    // switched first and the old window destroyed without a close event.
    void CreateMainFrame(bool switchLanguage);
    void ListLanguages(wxArrayString& names, wxArrayInt& codes);

private:
    wxString m_courseFile;
    LanguageManager* m_languageManager = nullptr;
};

wxDECLARE_APP(TarmeloApp);
