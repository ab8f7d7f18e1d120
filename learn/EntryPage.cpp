/*
 * Drives a page that steps through the entries to learn, while the derived page supplies the
 * display. A step moves m_entries, then calls OnStepped and ShowEntry, in that order. The derived
 * page must create the step buttons, the clipboard box, the counter and m_mainSizer before they
 * are used here, as these pointers start out null.
 */
#include "learn/EntryPage.h"

#include "data/CData.h"
#include "learn/TextClipboard.h"
#include "learn/core/FontSize.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

EntryPage::EntryPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL, "id")
{
}

void EntryPage::AddClipboardBox(wxSizer* row, wxWindowID id)
{
    m_clipboardBox = new wxCheckBox(this, id, _("Clipboard"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "ID_CHECKBOX1");
    m_clipboardBox->SetValue(false);
    m_clipboardBox->SetToolTip(_("Copies selected word into clipboard"));
    row->Add(m_clipboardBox, wxSizerFlags().Border(wxALL, 5).CentreVertical());
}

void EntryPage::AddCounter(wxSizer* row, wxWindowID id, const char* name)
{
    // TRANSLATORS: the counter before the first entry is shown
    m_counterText = new wxStaticText(this, id, _("Word"), wxDefaultPosition, wxDefaultSize, 0, name);
    m_counterText->SetFont(GetFont().Bold());
    row->Add(m_counterText, wxSizerFlags().Border(wxALL, 5).CentreVertical());
}

void EntryPage::BindSteps()
{
    // Dereferences both step buttons and the clipboard box, so AddClipboardBox has to run first.
    m_previousButton->Bind(wxEVT_BUTTON, &EntryPage::OnPrevious, this);
    m_nextButton->Bind(wxEVT_BUTTON, &EntryPage::OnNext, this);
    m_clipboardBox->Bind(wxEVT_CHECKBOX, &EntryPage::OnClipboard, this);
}

void EntryPage::Start()
{
    if (theData == nullptr)
        return;
    m_entries.Restart();
    StepForward();
    // With no current entry nothing new has been shown, so the page goes back to its initial texts
    // instead of keeping old ones.
    if (theData->GetCurrentNative() == -1)
        ShowNothing();
    m_mainSizer->Layout();
}

void EntryPage::OnNext(wxCommandEvent&)
{
    StepForward();
}

void EntryPage::StepForward()
{
    // A failed step leaves the page as it was and skips OnStepped, so the side or state shown is
    // kept.
    if (!m_entries.Forward())
        return;
    OnStepped();
    ShowEntry();
}

void EntryPage::OnPrevious(wxCommandEvent&)
{
    if (!m_entries.Back())
        return;
    OnStepped();
    ShowEntry();
}

void EntryPage::OnClipboard(wxCommandEvent&)
{
    CopyToClipboard();
}

void EntryPage::ShowPosition()
{
    m_counterText->SetLabel(wxString::Format(_("Word %d / %d"), m_entries.Position(), m_entries.Total()));
    Layout();
}

void EntryPage::CopyToClipboard()
{
    // Also reached when the box is clicked: ticking it copies the current entry at once, unticking
    // it copies nothing.
    if (theData == nullptr || !m_clipboardBox->IsChecked())
        return;
    const int entry = theData->GetCurrentNative();
    if (entry != -1)
        PutTextOnClipboard(ClipboardText(entry));
}

void EntryPage::ApplyFontSize(wxButton* button, const char* key)
{
    if (theData == nullptr)
        return;
    wxFont font = button->GetFont();
    // The stored setting is clamped before it reaches the font; without a course the button keeps
    // its present font.
    font.SetPointSize(ClampFontSize(theData->GetIntSetting('f', key)));
    button->SetFont(font);
}
