#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

class TarmeloApp;
class wxLocale;

// Finds the installed message catalogs and installs the chosen one.
class LanguageManager
{
public:
    LanguageManager(TarmeloApp* app, int languageCode);
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    void ListLanguages(wxArrayString& names, wxArrayInt& codes) const;
    void SelectLanguage(int languageCode);

private:
    wxString m_localeFolder;
    TarmeloApp* m_app;
    wxLocale* m_locale = nullptr;
};
