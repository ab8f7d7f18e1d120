#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include <vector>

class TarmeloApp;
class wxLocale;

// Finds the message catalogs installed in the "locale" folder beside the
// program (one sub-folder per language, named as the toolkit's language table
// names it, holding "<program>.mo"), then in the installed prefix's
// share/locale/<language>/LC_MESSAGES, and installs the chosen one.
class LanguageManager
{
public:
    LanguageManager(TarmeloApp* app, int languageCode);
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // "English" first, then each language with a catalog, in folder-name order.
    void ListLanguages(wxArrayString& names, wxArrayInt& codes) const;
    // Installs the locale and catalog of a listed language; the code 1 (no
    // language chosen) or one not listed changes nothing.
    void SelectLanguage(int languageCode);

    const wxString& GetLocaleFolder() const { return m_localeFolder; }

private:
    struct Language
    {
        wxString name;
        int code;
        wxString catalog; // the catalog file; empty for the built-in English
    };
    std::vector<Language> FindLanguages() const;
    void AddLanguages(const wxString& localeFolder, const wxString& subFolder,
                      std::vector<Language>& languages) const;
    wxString AppName() const;

    wxString m_localeFolder;
    wxString m_installedFolder;
    TarmeloApp* m_app;
    wxLocale* m_locale = nullptr;
};
