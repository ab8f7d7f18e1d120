/*
 * Builds the settings dialog from three pages in a list book and moves values between their
 * controls and theData. The constructor creates the pages, fits the dialog around them and fills
 * the controls last, so edits live only in the controls until OK. OK has the screenshot page check
 * its area, then writes each value under the section letter and key it was read from, and ends the
 * modal loop. A setting added to one of the two lists, loading or storing, needs its line in the
 * other.
 */
#include "app/DlgOptions.h"

#include "app/OptOther.h"
#include "app/OptScreenshot.h"
#include "app/OptSound.h"
#include "data/CData.h"
#include "data/SettingsTable.h"
#include "widgets/StandardButtonLabels.h"

#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

// Drawn once at static initialisation, so each dialog opened later reuses the same id.
const wxWindowID ID_LISTBOOK1 = wxNewId();

// Fixed page ids, outside the range wxNewId hands out to the controls.
const wxWindowID ID_SOUND_PAGE = 5999;
const wxWindowID ID_SCREENSHOT_PAGE = 6000;
const wxWindowID ID_OTHER_PAGE = 6001;

// Each setting goes to the file the table of settings gives it.
bool IsGlobal(wxChar section, const wxString& key)
{
    // Any scope other than Global comes out as false.
    return FindSettingScope(section, key) == SettingScope::Global;
}

// Uses theData without a test, as StoreText does: OnOK calls both only after checking it.
void StoreInt(wxChar section, const wxString& key, int value)
{
    theData->SetIntSetting(section, key, value, IsGlobal(section, key));
}

void StoreText(wxChar section, const wxString& key, const wxString& value)
{
    theData->SetSetting(section, key, value, IsGlobal(section, key));
}

} // namespace

DlgOptions::DlgOptions(wxWindow* parent, wxWindowID id)
    : wxDialog(parent, id, _("Settings"))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_listbook = new wxListbook(this, ID_LISTBOOK1, wxDefaultPosition, wxDefaultSize, 0, "ID_LISTBOOK1");
    sizer->Add(m_listbook, 0, wxALL | wxEXPAND, 5);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    LabelStandardButtons(this);
    SetSizer(sizer);
    // The list book is still empty here; the fit after the last page sets the size that counts.
    sizer->Fit(this);
    sizer->SetSizeHints(this);

    // Each page is a child of the list book, which destroys it; the member pointers only borrow
    // it.
    m_soundPage = new OptSound(m_listbook, ID_SOUND_PAGE);
    m_listbook->AddPage(m_soundPage, _("Sound & Spell"), true);
    m_screenshotPage = new OptScreenshot(m_listbook, ID_SCREENSHOT_PAGE);
    m_listbook->AddPage(m_screenshotPage, _("Screenshot"), false);
    m_otherPage = new OptOther(m_listbook, ID_OTHER_PAGE);
    m_listbook->AddPage(m_otherPage, _("Other"), false);
    // The list draws a name right up to its edges, where a wider letter or
    // the selected row's frame cuts it: each name gets room on both sides.
    wxListView* names = m_listbook->GetListView();
    int widest = 0;
    for (int item = 0; item < names->GetItemCount(); ++item)
        widest = std::max(widest, names->GetTextExtent(names->GetItemText(item)).x);
    // Four average characters wider than the longest name: a widest name of 90 pixels and a
    // character width of 8 give 122. The -1 leaves the height to the control.
    names->SetMinSize(wxSize(widest + 4 * names->GetCharWidth(), -1));
    // The dialog takes the size of its largest page.
    sizer->Fit(this);
    // Must follow both the pages and the wider list, as the fitted size also becomes the dialog's
    // minimum.
    sizer->SetSizeHints(this);

    Bind(wxEVT_BUTTON, &DlgOptions::OnOK, this, wxID_OK);
    LoadValues();
}

bool DlgOptions::IsSoundEnabled() const
{
    // Reads the box, not the stored setting, so after Cancel it still gives what the user left
    // there.
    return m_soundPage->GetEnabled();
}

void DlgOptions::LoadValues()
{
    // Without data the pages keep the values their own constructors gave them.
    if (!theData)
        return;
    const CData& data = *theData;
    m_otherPage->SetLearnSize(data.GetIntSetting('f', "learn_size"));
    m_otherPage->SetCardSize(data.GetIntSetting('f', "card_size"));
    m_otherPage->SetAuthor(data.GetSetting('l', "author"));
    m_otherPage->SetLicense(data.GetSetting('l', "license"));
    m_otherPage->SetAutosave(data.GetIntSetting('o', "autosave"));
    // Any number but zero counts as on: a stored 2 ticks the box, and OK then writes it back as 1.
    m_soundPage->SetEnabled(data.GetIntSetting('s', "enabled") != 0);
    m_soundPage->SetPath(data.GetSetting('s', "path"));
    m_soundPage->SetFileLayout(data.GetIntSetting('s', "file_layout"));
    // The sound page draws on two sections: 's' for the sound files, 'x' for the switches from
    // here on.
    m_soundPage->SetLearnManual(data.GetIntSetting('x', "learn_manual") != 0);
    m_soundPage->SetLearnAuto(data.GetIntSetting('x', "learn_auto") != 0);
    m_soundPage->SetCard(data.GetIntSetting('x', "card") != 0);
    m_soundPage->SetForNat(data.GetIntSetting('x', "for_nat") != 0);
    m_soundPage->SetNatFor(data.GetIntSetting('x', "nat_for") != 0);
    m_soundPage->SetSpelling(data.GetIntSetting('x', "spelling") != 0);
    m_screenshotPage->SetFullScreen(data.GetIntSetting('z', "fullscreen") != 0);
    m_screenshotPage->SetTop(data.GetIntSetting('z', "top"));
    m_screenshotPage->SetBottom(data.GetIntSetting('z', "bottom"));
    m_screenshotPage->SetLeft(data.GetIntSetting('z', "left"));
    m_screenshotPage->SetRight(data.GetIntSetting('z', "right"));
    m_screenshotPage->SetPath(data.GetSetting('z', "path"));
    m_screenshotPage->SetFormat(data.GetIntSetting('z', "format"));
    m_screenshotPage->SetHotKeyCode(data.GetIntSetting('z', "key_code"));
    m_screenshotPage->SetHotKeyModifiers(data.GetIntSetting('z', "modifiers"));
}

void DlgOptions::OnOK(wxCommandEvent&)
{
    // A refused area has shown its box; the dialog stays open where it is.
    if (!m_screenshotPage->ValidateArea())
        return;
    // Reached only with an accepted area, so a refusal leaves no setting half stored. Without
    // data, OK just closes the dialog.
    if (theData) {
        StoreInt('f', "learn_size", m_otherPage->GetLearnSize());
        StoreInt('f', "card_size", m_otherPage->GetCardSize());
        StoreText('l', "author", m_otherPage->GetAuthor());
        StoreText('l', "license", m_otherPage->GetLicense());
        StoreInt('o', "autosave", m_otherPage->GetAutosave());
        StoreInt('s', "enabled", m_soundPage->GetEnabled() ? 1 : 0);
        StoreText('s', "path", m_soundPage->GetPath());
        StoreInt('s', "file_layout", m_soundPage->GetFileLayout());
        StoreInt('x', "learn_manual", m_soundPage->GetLearnManual() ? 1 : 0);
        StoreInt('x', "learn_auto", m_soundPage->GetLearnAuto() ? 1 : 0);
        StoreInt('x', "card", m_soundPage->GetCard() ? 1 : 0);
        StoreInt('x', "for_nat", m_soundPage->GetForNat() ? 1 : 0);
        StoreInt('x', "nat_for", m_soundPage->GetNatFor() ? 1 : 0);
        StoreInt('x', "spelling", m_soundPage->GetSpelling() ? 1 : 0);
        StoreInt('z', "fullscreen", m_screenshotPage->GetFullScreen() ? 1 : 0);
        StoreInt('z', "top", m_screenshotPage->GetTop());
        StoreInt('z', "bottom", m_screenshotPage->GetBottom());
        StoreInt('z', "left", m_screenshotPage->GetLeft());
        StoreInt('z', "right", m_screenshotPage->GetRight());
        StoreText('z', "path", m_screenshotPage->GetPath());
        StoreInt('z', "format", m_screenshotPage->GetFormat());
        StoreInt('z', "key_code", m_screenshotPage->GetHotKeyCode());
        StoreInt('z', "modifiers", m_screenshotPage->GetHotKeyModifiers());
    }
    // The handler does not skip the event, so the toolkit's own OK handling never runs and the
    // dialog has to be ended here.
    EndModal(wxID_OK);
}
