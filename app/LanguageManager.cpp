// For now only the built-in English texts: catalogs are installed later.
#include "app/LanguageManager.h"

#include <wx/intl.h>

LanguageManager::LanguageManager(TarmeloApp* app, int languageCode)
    : m_app(app)
{
    SelectLanguage(languageCode);
}

LanguageManager::~LanguageManager()
{
    delete m_locale;
}

void LanguageManager::ListLanguages(wxArrayString& names, wxArrayInt& codes) const
{
    names.Clear();
    codes.Clear();
    names.Add("English");
    codes.Add(wxLANGUAGE_ENGLISH);
}

void LanguageManager::SelectLanguage(int languageCode)
{
}
