#include "app/TarmeloApp.h"

#include "app/LanguageManager.h"
#include "app/MainFrame.h"
#include "app/WxUserInterface.h"
#include "data/CData.h"
#include "resources/ProgramIcon.h"

#include <wx/cmdline.h>
#include <wx/image.h>
#include <wx/intl.h>

// The entry point is in main.cpp, so that tests can create the application
// object without running its event loop.
wxIMPLEMENT_APP_NO_MAIN(TarmeloApp);

namespace {
WxUserInterface g_userInterface;
}

TarmeloApp::~TarmeloApp() = default;

void TarmeloApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    // The parser keeps the pointer: the text must outlive the parse.
    static wxCharBuffer description;
    description = wxString(_("Dictionary file")).mb_str(wxConvLocal);
    static const wxCmdLineEntryDesc entries[] = {
        {wxCMD_LINE_PARAM, nullptr, nullptr, description.data(), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    parser.SetDesc(entries);
    parser.SetSwitchChars("-");
}

bool TarmeloApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (parser.GetParamCount() > 0)
        m_courseFile = parser.GetParam(0);
    return true;
}

bool TarmeloApp::OnInit()
{
    m_courseFile.clear();
    SetUserInterface(&g_userInterface);
    wxApp::OnInit(); // a rejected command line has been reported; start-up goes on
    wxInitAllImageHandlers();
    theData = new CData;
    theData->LoadSettings();
    theData->ImportCourse(m_courseFile);
    m_languageManager = new LanguageManager(this, theData->GetIntSetting('l', "language"));
    theData->LoadCourse();
    CreateMainFrame(false);
    return true;
}

int TarmeloApp::OnExit()
{
    delete m_languageManager;
    m_languageManager = nullptr;
    return 0;
}

void TarmeloApp::CreateMainFrame(bool switchLanguage)
{
    if (switchLanguage && theData && m_languageManager)
        m_languageManager->SelectLanguage(theData->GetIntSetting('l', "language"));

    wxWindow* old = GetTopWindow();
    if (old) {
        SetTopWindow(nullptr);
        if (auto* frame = dynamic_cast<MainFrame*>(old))
            frame->ReleaseHotKey();
        old->Destroy();
    }

    auto* frame = new MainFrame(nullptr, wxID_ANY);
    frame->SetIcon(LoadProgramIcon());
    SetTopWindow(frame);
    frame->Show();
}

void TarmeloApp::ListLanguages(wxArrayString& names, wxArrayInt& codes)
{
    if (m_languageManager)
        m_languageManager->ListLanguages(names, codes);
    else // before start-up has made one: the list, with nothing installed
        LanguageManager(this, 1).ListLanguages(names, codes);
}
