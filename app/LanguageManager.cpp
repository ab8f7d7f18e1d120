#include "app/LanguageManager.h"

#include "app/TarmeloApp.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

// Loads the program's catalog from the very file the language list found (the
// toolkit's own loader would not look in a folder named "German"); every
// other catalog the toolkit's way.
class FoundCatalogLoader : public wxTranslationsLoader
{
public:
    FoundCatalogLoader(const wxString& domain, const wxString& file, const wxString& language)
        : m_domain(domain), m_file(file), m_language(language)
    {
    }

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        if (domain == m_domain)
            return wxMsgCatalog::CreateFromFile(m_file, domain);
        return m_standard.LoadCatalog(domain, lang);
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        if (domain == m_domain) {
            wxArrayString languages;
            languages.Add(m_language);
            return languages;
        }
        return m_standard.GetAvailableTranslations(domain);
    }

private:
    wxString m_domain;
    wxString m_file;
    wxString m_language;
    wxFileTranslationsLoader m_standard;
};

// The "locale" folder beside the program's real file: argv[0] has no folder
// when the program was started through PATH.
wxString LocaleFolderBesideProgram()
{
    return wxPathOnly(wxStandardPaths::Get().GetExecutablePath()) + "/locale";
}

} // namespace

LanguageManager::LanguageManager(TarmeloApp* app, int languageCode)
    : m_localeFolder(LocaleFolderBesideProgram()),
      m_installedFolder(wxStandardPaths::Get().GetInstallPrefix() + "/share/locale"), m_app(app)
{
    SelectLanguage(languageCode);
}

LanguageManager::~LanguageManager()
{
    delete m_locale;
}

wxString LanguageManager::AppName() const
{
    if (m_app)
        return m_app->GetAppName();
    return wxTheApp ? wxTheApp->GetAppName() : wxString();
}

std::vector<LanguageManager::Language> LanguageManager::FindLanguages() const
{
    // Language names are shown as they are, in no catalog.
    std::vector<Language> languages = {{"English", wxLANGUAGE_ENGLISH, wxString()}};
    AddLanguages(m_localeFolder, wxString(), languages);
    // An installed program keeps its catalogs where the system keeps them all.
    AddLanguages(m_installedFolder, "/LC_MESSAGES", languages);
    return languages;
}

void LanguageManager::AddLanguages(const wxString& localeFolder, const wxString& subFolder,
                                   std::vector<Language>& languages) const
{
    if (!wxDirExists(localeFolder))
        return;
    wxDir dir(localeFolder);
    if (!dir.IsOpened())
        return;

    // The empty pattern: on Unix "*.*" would match only names with a dot.
    wxArrayString folders;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
        folders.Add(name);
    folders.Sort();

    // The installed folder only adds languages the one beside the program lacks.
    const size_t besideProgram = languages.size();
    const wxString catalogName = AppName() + ".mo";
    for (const wxString& folder : folders) {
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(folder);
        const wxString catalog = localeFolder + "/" + folder + subFolder + "/" + catalogName;
        if (!info || !wxFileExists(catalog))
            continue;
        const auto known = std::find_if(languages.begin() + 1, languages.begin() + besideProgram,
                                        [info](const Language& language) { return language.code == info->Language; });
        if (subFolder.empty() || known == languages.begin() + besideProgram)
            languages.push_back({info->Description, info->Language, catalog});
    }
}

void LanguageManager::ListLanguages(wxArrayString& names, wxArrayInt& codes) const
{
    names.Clear();
    codes.Clear();
    for (const Language& language : FindLanguages()) {
        names.Add(language.name);
        codes.Add(language.code);
    }
}

void LanguageManager::SelectLanguage(int languageCode)
{
    if (languageCode == 1 || (!wxDirExists(m_localeFolder) && !wxDirExists(m_installedFolder)))
        return;
    const std::vector<Language> languages = FindLanguages();
    auto chosen = languages.end();
    wxString catalog;
    for (auto it = languages.begin(); it != languages.end(); ++it) {
        if (it->code != languageCode)
            continue;
        if (chosen == languages.end())
            chosen = it;
        // English is listed first without a catalog; an English folder may hold one.
        if (catalog.empty())
            catalog = it->catalog;
    }
    if (chosen == languages.end())
        return;

    delete m_locale;
    m_locale = new wxLocale;
    {
        // Most systems lack the locales of other languages: the toolkit would
        // warn in a box at every start, yet the catalog still works.
        wxLogNull quiet;
        m_locale->Init(languageCode, wxLOCALE_LOAD_DEFAULT);
    }
    wxTranslations* translations = wxTranslations::Get();
    if (!translations || catalog.empty())
        return;
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(languageCode);
    translations->SetLoader(new FoundCatalogLoader(AppName(), catalog, info ? info->CanonicalName : wxString()));
    wxLogNull quiet;
    translations->AddCatalog(AppName());
}
