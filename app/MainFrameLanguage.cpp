// The main window's Language menu and the switch to another language.
#include "app/MainFrame.h"

#include "data/CData.h"

#include <wx/menu.h>

#include <vector>

namespace {

// The Language items' identifiers, taken once and reused by every window
// built later, so that switching languages never drains the toolkit's ids.
wxWindowID LanguageItemId(size_t index)
{
    static std::vector<wxWindowID> ids;
    while (ids.size() <= index)
        ids.push_back(wxNewId());
    return ids[index];
}

} // namespace

void MainFrame::BuildLanguageMenu()
{
    // The constructor left a single placeholder item, which stays where
    // nothing offers languages.
    if (!m_hooks.listLanguages)
        return;
    while (m_languageMenu->GetMenuItemCount() > 0)
        m_languageMenu->Destroy(m_languageMenu->FindItemByPosition(0));

    wxArrayString names;
    wxArrayInt codes;
    m_hooks.listLanguages(names, codes);
    for (size_t i = 0; i < names.size(); ++i) {
        const wxWindowID id = LanguageItemId(i);
        m_languageMenu->Append(id, names[i], wxEmptyString, wxITEM_NORMAL);
        Bind(wxEVT_MENU, &MainFrame::OnLanguage, this, id);
    }
}

void MainFrame::OnLanguage(wxCommandEvent& event)
{
    if (IsClosed() || !GetMenuBar() || !m_hooks.listLanguages || !m_hooks.switchLanguage)
        return;
    const wxMenuItem* item = GetMenuBar()->FindItem(event.GetId());
    if (!item)
        return;
    const wxString label = item->GetItemLabelText();
    wxArrayString names;
    wxArrayInt codes;
    m_hooks.listLanguages(names, codes);
    const int index = names.Index(label, true);
    if (index == wxNOT_FOUND)
        return;
    theData->SetIntSetting('l', "language", codes[index], true);
    // Destroys this window: nothing of it may be touched afterwards.
    m_hooks.switchLanguage();
}
