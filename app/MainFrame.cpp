#include "app/MainFrame.h"

#include "app/DlgOptions.h"
#include "app/HintsFile.h"
#include "app/PageContentSize.h"
#include "app/ProductInfo.h"
#include "app/TabStripWidth.h"
#include "app/wxHotKeyTextCtrl.h"
#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/WordEdit.h"
#include "dictionary/WordGroup.h"
#include "games/WordGame.h"
#include "learn/WordCard.h"
#include "learn/WordLearn.h"
#include "learn/WordList.h"
#include "learn/WordProgress.h"
#include "learn/WordSpell.h"
#include "platform/ModalWindowShown.h"
#include "platform/WaylandSession.h"
#include "platform/WindowFrame.h"
#include "widgets/CommandDialogs.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/bitmap.h>
#include <wx/convauto.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/textfile.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Allocated once when the program starts, so that a rebuilt window reuses them.
const wxWindowID ID_AUINOTEBOOK1 = wxNewId();
const wxWindowID ID_BUTTON2 = wxNewId();
const wxWindowID ID_TEXTCTRL1 = wxNewId();
const wxWindowID ID_BUTTON1 = wxNewId();
const wxWindowID ID_BUTTON3 = wxNewId();
const wxWindowID ID_OPEN_FILE = wxNewId();
const wxWindowID ID_GET_DICTIONARIES = wxNewId();
const wxWindowID ID_OPEN = wxNewId();
const wxWindowID ID_NEW = wxNewId();
const wxWindowID ID_COPY = wxNewId();
const wxWindowID ID_RENAME = wxNewId();
const wxWindowID ID_IMPORT = wxNewId();
const wxWindowID ID_IMPORT_SPELLING = wxNewId();
const wxWindowID ID_IMPORT_EXPRESSIONS = wxNewId();
const wxWindowID ID_EXPORT = wxNewId();
const wxWindowID ID_QUIT = wxNewId();
const wxWindowID ID_ACTIVE_GROUPS = wxNewId();
const wxWindowID ID_SCREENSHOT = wxNewId();
const wxWindowID ID_LANGUAGE_ENGLISH = wxNewId();
const wxWindowID ID_LANGUAGE = wxNewId();
const wxWindowID ID_SHOW_HINTS = wxNewId();
const wxWindowID ID_SOUND = wxNewId();
const wxWindowID ID_OPTIONS = wxNewId();
const wxWindowID ID_HELP = wxNewId();
const wxWindowID ID_DONATE = wxNewId();
const wxWindowID ID_ABOUT = wxNewId();
const wxWindowID ID_STATUSBAR1 = wxNewId();
const wxWindowID ID_PROGRESS_PAGE = wxNewId();
const wxWindowID ID_LEARN_PAGE = wxNewId();
const wxWindowID ID_CARDS_PAGE = wxNewId();
const wxWindowID ID_FORNAT_PAGE = wxNewId();
const wxWindowID ID_NATFOR_PAGE = wxNewId();
const wxWindowID ID_SPELLING_PAGE = wxNewId();
const wxWindowID ID_GAMES_PAGE = wxNewId();
const wxWindowID ID_GROUPS_PAGE = wxNewId();
const wxWindowID ID_DICTIONARY_PAGE = wxNewId();

// text as markup that shows it as it is (the toolkit keeps its own escaping private).
wxString MarkupText(const wxString& text)
{
    wxString markup;
    for (const wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&': markup += "&amp;"; break;
        case '<': markup += "&lt;"; break;
        case '>': markup += "&gt;"; break;
        case '"': markup += "&quot;"; break;
        case '\'': markup += "&apos;"; break;
        default: markup += c;
        }
    }
    return markup;
}

} // namespace

int MainFrame::ScreenshotId()
{
    return ID_SCREENSHOT;
}

MainFrame::MainFrame(wxWindow* parent, wxWindowID id, MainFrameHooks hooks, const WindowPlacement* replaced)
    : wxFrame(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "id"),
      m_hooks(std::move(hooks))
{
    BuildLayout();
    BuildMenus();
    BuildStatusBar();
    m_mainSizer->Fit(this);
    m_mainSizer->SetSizeHints(this);
    BindCommands();
    SetTitle("tarmelo 1.72");
    AddPages();

    RegisterScreenshotHotKey();
    UpdateStatusCourse();
    BuildLanguageMenu();
    LoadHints();
    const wxString course = theData ? theData->GetSetting('d', "file") : wxString();
    m_linkButton->Show(course.empty() || course == "default");
    m_mainSizer->Layout();
    m_soundItem->Check(theData && theData->GetIntSetting('s', "enabled") != 0);
    // Once the pages and the link button are in: a first window is sized by them.
    PlaceWindow(replaced);
}

void MainFrame::BuildLayout()
{
    // Centring is implied: this toolkit rejects an alignment flag next to wxEXPAND.
    const int sizerFlags = wxALL | wxEXPAND;

    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    // The scroll buttons appear when the tabs are wider than the window, so
    // that every page can be reached at the first window's 600 pixels.
    m_notebook = new wxAuiNotebook(this, ID_AUINOTEBOOK1, wxDefaultPosition, wxDefaultSize,
                                   wxBORDER_NONE | wxAUI_NB_SCROLL_BUTTONS);
    m_notebook->SetName("ID_AUINOTEBOOK1");
    m_mainSizer->Add(m_notebook, 1, sizerFlags, 0);
    BuildHintBar(sizerFlags);
    BuildLinkButton(sizerFlags);
    SetSizer(m_mainSizer);
}

void MainFrame::BuildHintBar(int sizerFlags)
{
    m_hintSizer = new wxBoxSizer(wxHORIZONTAL);
    m_prevHintButton = new wxButton(this, ID_BUTTON2, "<", wxDefaultPosition, wxSize(20, -1), wxBORDER_NONE,
                                    wxDefaultValidator, "ID_BUTTON2");
    m_hintSizer->Add(m_prevHintButton, 0, sizerFlags, 0);
    m_hintText = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "ID_TEXTCTRL1");
    m_hintText->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    m_hintText->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    m_hintSizer->Add(m_hintText, 1, sizerFlags, 0);
    m_nextHintButton = new wxButton(this, ID_BUTTON1, ">", wxDefaultPosition, wxSize(20, -1), wxBORDER_NONE,
                                    wxDefaultValidator, "ID_BUTTON1");
    m_hintSizer->Add(m_nextHintButton, 0, sizerFlags, 0);
    m_mainSizer->Add(m_hintSizer, 0, sizerFlags, 0);
}

void MainFrame::BuildLinkButton(int sizerFlags)
{
    // TRANSLATORS: %s is the product's web site address.
    const wxString linkLabel =
        wxString::Format(_("You can get dictionaries at %s\nStart downloading dictionaries?"), ProductInfo::WebSite);
    m_linkButton = new wxButton(this, ID_BUTTON3, linkLabel, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                wxDefaultValidator, "ID_BUTTON3");
    m_linkButton->Hide();
    m_linkButton->SetForegroundColour(wxColour(0, 64, 255));
    m_linkButton->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    m_linkButton->SetFont(wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, true));
    // GTK draws a button's label without the font's underline: the label's
    // own markup carries it.
    m_linkButton->SetLabelMarkup("<b><u>" + MarkupText(linkLabel) + "</u></b>");
    m_mainSizer->Add(m_linkButton, 0, sizerFlags, 0);
}

void MainFrame::BuildStatusBar()
{
    m_statusBar = new wxStatusBar(this, ID_STATUSBAR1, wxSTB_SIZEGRIP, "ID_STATUSBAR1");
    const int widths[] = {-100, 250};
    const int styles[] = {wxSB_NORMAL, wxSB_NORMAL};
    m_statusBar->SetFieldsCount(2, widths);
    m_statusBar->SetStatusStyles(2, styles);
    SetStatusBar(m_statusBar);
}

void MainFrame::BindCommands()
{
    m_prevHintButton->Bind(wxEVT_BUTTON, &MainFrame::ShowPreviousHint, this);
    m_nextHintButton->Bind(wxEVT_BUTTON, &MainFrame::ShowNextHint, this);
    m_linkButton->Bind(wxEVT_BUTTON, &MainFrame::OnLinkButton, this);
    Bind(wxEVT_MENU, &MainFrame::OpenCourseFile, this, ID_OPEN_FILE);
    Bind(wxEVT_MENU, &MainFrame::OnGetDictionaries, this, ID_GET_DICTIONARIES);
    Bind(wxEVT_MENU, &MainFrame::OpenCourse, this, ID_OPEN);
    Bind(wxEVT_MENU, &MainFrame::OnNewCourse, this, ID_NEW);
    Bind(wxEVT_MENU, &MainFrame::OnCopyCourse, this, ID_COPY);
    Bind(wxEVT_MENU, &MainFrame::RenameCourse, this, ID_RENAME);
    Bind(wxEVT_MENU, &MainFrame::ImportFile, this, ID_IMPORT);
    Bind(wxEVT_MENU, &MainFrame::ImportSpelling, this, ID_IMPORT_SPELLING);
    Bind(wxEVT_MENU, &MainFrame::ImportExpressions, this, ID_IMPORT_EXPRESSIONS);
    Bind(wxEVT_MENU, &MainFrame::ExportCsv, this, ID_EXPORT);
    Bind(wxEVT_MENU, &MainFrame::OnQuit, this, ID_QUIT);
    Bind(wxEVT_MENU, &MainFrame::OnActiveGroups, this, ID_ACTIVE_GROUPS);
    Bind(wxEVT_MENU, &MainFrame::TakeScreenshot, this, ID_SCREENSHOT);
    Bind(wxEVT_MENU, &MainFrame::OnShowHints, this, ID_SHOW_HINTS);
    Bind(wxEVT_MENU, &MainFrame::OnSound, this, ID_SOUND);
    Bind(wxEVT_MENU, &MainFrame::OnOptions, this, ID_OPTIONS);
    Bind(wxEVT_MENU, &MainFrame::OnHelp, this, ID_HELP);
    Bind(wxEVT_MENU, &MainFrame::OnDonate, this, ID_DONATE);
    Bind(wxEVT_MENU, &MainFrame::OnAbout, this, ID_ABOUT);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &MainFrame::OnCharHook, this);
    m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &MainFrame::OnPageChanged, this);
    Bind(TARMELO_EVT_HOTKEY, &MainFrame::OnHotKey, this, ID_SCREENSHOT);
}

void MainFrame::AddPages()
{
    m_learnPage = nullptr;
    // Adding the first page selects it, which activates the Progress page.
    m_progressPage = new WordProgress(m_notebook, ID_PROGRESS_PAGE);
    m_notebook->AddPage(m_progressPage, _("Progress"), false);
    m_learnPage = new WordLearn(m_notebook, ID_LEARN_PAGE);
    m_notebook->AddPage(m_learnPage, _("Learn"), false);
    m_cardsPage = new WordCard(m_notebook, ID_CARDS_PAGE, wxDefaultPosition, wxDefaultSize);
    m_notebook->AddPage(m_cardsPage, _("Cards"), false);
    m_forNatPage = new WordList(m_notebook, ID_FORNAT_PAGE);
    m_notebook->AddPage(m_forNatPage, _("For => Nat"), false);
    m_natForPage = new WordList(m_notebook, ID_NATFOR_PAGE);
    m_notebook->AddPage(m_natForPage, _("Nat => For"), false);
    m_spellingPage = new WordSpell(m_notebook, ID_SPELLING_PAGE);
    // TRANSLATORS: the page where the learner types the foreign word, not the transcription
    m_notebook->AddPage(m_spellingPage, wxGETTEXT_IN_CONTEXT("page", "Spelling"), false);
    m_gamesPage = new WordGame(m_notebook, ID_GAMES_PAGE, wxDefaultPosition, wxDefaultSize);
    m_notebook->AddPage(m_gamesPage, _("Games"), false);
    m_groupsPage = new WordGroup(m_notebook, ID_GROUPS_PAGE);
    m_notebook->AddPage(m_groupsPage, _("Groups"), false);
    m_dictionaryPage = new WordEdit(m_notebook, ID_DICTIONARY_PAGE);
    m_notebook->AddPage(m_dictionaryPage, _("Dictionary"), false);
}

MainFrame::~MainFrame()
{
    ReleaseHotKey();
}

void MainFrame::BuildMenus()
{
    auto* dictionaryMenu = new wxMenu;
    // TRANSLATORS: "&" marks the letter that chooses the item in its open
    // menu (with Alt on the menu bar); the letters of one menu must differ.
    dictionaryMenu->Append(ID_OPEN_FILE, _("Open dictionary &file..."),
                           _("Open dictionary file with file extension .tml on your computer"));
    dictionaryMenu->Append(ID_GET_DICTIONARIES, _("&Get dictionaries"), _("Get dictionaries"));
    dictionaryMenu->AppendSeparator();
    dictionaryMenu->Append(ID_OPEN, _("&Open..."), _("Open learning course"));
    dictionaryMenu->Append(ID_NEW, _("&New"), _("Create new empty learning course"));
    dictionaryMenu->Append(ID_COPY, _("&Copy..."), _("Copy learning course to other without marks"));
    dictionaryMenu->Append(ID_RENAME, _("&Rename..."), _("Rename learning course"));
    dictionaryMenu->AppendSeparator();
    dictionaryMenu->Append(ID_IMPORT, _("&Import..."), _("Import dictionary"));
    dictionaryMenu->Append(ID_IMPORT_SPELLING, _("Import &spelling..."), _("Import spelling"));
    dictionaryMenu->Append(ID_IMPORT_EXPRESSIONS, _("Import ex&pressions..."), _("Import expressions"));
    dictionaryMenu->Append(ID_EXPORT, _("&Export..."), _("Export dictionary to CSV"));
    dictionaryMenu->AppendSeparator();
    // TRANSLATORS: the part after the TAB is the menu accelerator.
    dictionaryMenu->Append(ID_QUIT, _("&Quit\tAlt-F4"), _("Quit the application"));

    m_optionsMenu = new wxMenu;
    m_optionsMenu->Append(ID_ACTIVE_GROUPS, _("&Active group..."), _("Change active word group"));
    m_optionsMenu->Append(ID_SCREENSHOT, _("S&creenshot"), _("Take screenshot"));
    m_languageMenu = new wxMenu;
    // Language names are shown as they are, in no catalog.
    m_languageMenu->Append(ID_LANGUAGE_ENGLISH, "English", wxEmptyString);
    m_optionsMenu->Append(ID_LANGUAGE, _("&Language"), m_languageMenu, _("Language"));
    m_showHintsItem = m_optionsMenu->AppendCheckItem(ID_SHOW_HINTS, _("Show &hints"), _("Shows or hides hints"));
    m_soundItem = m_optionsMenu->AppendCheckItem(ID_SOUND, _("&Sound"), _("Enables foreign word pronunciation"));
    m_optionsMenu->Append(ID_OPTIONS, _("&Options..."), _("Program options"));

    auto* helpMenu = new wxMenu;
    helpMenu->Append(ID_HELP, _("&Help"), _("Get help"));
    helpMenu->Append(ID_DONATE, _("&Donate"), _("Donate to help the development"));
    // TRANSLATORS: the part after the TAB is the menu accelerator.
    helpMenu->Append(ID_ABOUT, _("&About\tF1"), _("Show info about software"));

    auto* menuBar = new wxMenuBar;
    // TRANSLATORS: "&" marks the letter that opens the menu with Alt; the
    // three menus' letters must differ.
    menuBar->Append(dictionaryMenu, _("&Dictionary"));
    menuBar->Append(m_optionsMenu, _("&Options"));
    menuBar->Append(helpMenu, _("&Help"));
    SetMenuBar(menuBar);
}

void MainFrame::PlaceWindow(const WindowPlacement* replaced)
{
    if (!theData)
        return;
    // The window of another language stands where the one it replaces stood,
    // as large; a maximized one leaves the stored size to return to.
    const bool handedOver = replaced && !replaced->maximized;
    WindowPlacement placement = handedOver ? *replaced : StoredPlacement();
    if (replaced)
        placement.maximized = replaced->maximized;
    m_centred = placement.top == -1 || placement.left == -1;

    // The window is sized by its client area. A whole size set before the
    // window is shown makes the toolkit wait for the window manager's frame:
    // the window then comes up at 0,0 and is laid out in a window 1 pixel
    // wide first, which GTK reports as critical.
    m_frameParts = WindowFrame::OwnParts(*this);
    m_fitOnShow = !handedOver && !HasStoredSize();
    FitFirstWindow();
    if (!m_fitOnShow) {
        wxSize client = GetClientSize();
        if (placement.width > 0)
            client.x = placement.width - m_frameParts.x;
        if (placement.height > 0)
            client.y = placement.height - m_frameParts.y;
        SetClientSize(client);
    }
    if (m_centred)
        Centre(wxBOTH);
    else
        Move(placement.left, placement.top);
    if (placement.maximized && (replaced || !m_centred))
        Maximize();
}

WindowPlacement MainFrame::StoredPlacement() const
{
    int totalWidth = 0;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        totalWidth += wxDisplay(i).GetGeometry().GetWidth();

    WindowPlacement placement;
    placement.left = theData->GetIntSetting('w', "left");
    if (placement.left > totalWidth)
        placement.left = -1;
    placement.top = theData->GetIntSetting('w', "top");
    placement.width = theData->GetIntSetting('w', "width");
    placement.height = theData->GetIntSetting('w', "height");
    placement.maximized = theData->GetIntSetting('w', "maximized") == 1;
    return placement;
}

bool MainFrame::HasStoredSize() const
{
    const SettingsMap& settings = theData->GetSettings();
    for (const char* key : {"width", "height"}) {
        const auto it = settings.find({'w', key});
        if (it != settings.end() && it->second.isSet)
            return true;
    }
    return false;
}

wxRect MainFrame::PlacementRect() const
{
    return wxRect(WindowFrame::Corner(*this), GetClientSize() + m_frameParts);
}

WindowPlacement MainFrame::CurrentPlacement() const
{
    WindowPlacement placement;
    const wxRect rect = PlacementRect();
    placement.left = rect.x;
    placement.top = rect.y;
    placement.width = rect.width;
    placement.height = rect.height;
    placement.maximized = IsMaximized();
    return placement;
}

bool MainFrame::Show(bool show)
{
    if (!show || !m_fitOnShow || IsShown())
        return wxFrame::Show(show);
    m_fitOnShow = false;
    // GTK gives a control its theme's size when the window is shown with it,
    // not before: every page and game is shown with the window once and
    // measured at once, so that the first size is the same on every run.
    std::vector<wxWindow*> hidden;
    const auto showPages = [&hidden](wxAuiNotebook* book) {
        for (size_t i = 0; i < book->GetPageCount(); ++i) {
            wxWindow* page = book->GetPage(i);
            if (!page->IsShown()) {
                page->Show();
                hidden.push_back(page);
            }
        }
    };
    showPages(m_notebook);
    for (wxWindow* child : m_gamesPage->GetChildren()) {
        if (auto* games = dynamic_cast<wxAuiNotebook*>(child))
            showPages(games);
    }
    // The first focus belongs on the page shown, not on one of the pages
    // shown only for measuring. It is chosen before the window is mapped: a
    // focus set on a mapped window takes the display's input focus where no
    // window manager hands it on, and a later window never gets the keys.
    if (wxWindow* const shown = m_notebook->GetCurrentPage())
        shown->SetFocus();
    const bool changed = wxFrame::Show(true);
    for (wxWindow* page : hidden)
        page->Hide();
    FitFirstWindow();
    if (m_centred)
        Centre(wxBOTH);
    return changed;
}

void MainFrame::FitFirstWindow()
{
    // The Groups and Dictionary pages scroll in whatever room they get.
    wxWindow* const pages[] = {m_progressPage, m_learnPage,    m_cardsPage, m_forNatPage,
                               m_natForPage,   m_spellingPage, m_gamesPage};
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    const wxSize most = area.GetSize() - m_frameParts;
    const wxSize least = wxSize(600, 600) - m_frameParts;
    // A wrapped text needs fewer lines in a wider window: measure again at
    // the new size until the size holds.
    for (int pass = 0; pass < 3; ++pass) {
        Layout();
        wxSize need;
        for (wxWindow* page : pages)
            need.IncTo(PageContentSize(page));
        const wxSize client = GetClientSize();
        wxSize size = client + need - m_progressPage->GetSize();
        // Every tab caption in view, where the screen is wide enough.
        size.IncTo(wxSize(TabStripClientWidth(), 0));
        size.IncTo(least);
        size.DecTo(most);
        if (size == client)
            break;
        SetClientSize(size);
    }
    Layout();
    // A window placed by the settings but sized here stays on its display.
    if (!m_centred)
        KeepInside(area);
}

int MainFrame::TabStripClientWidth()
{
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    Layout();
    return TabStripWidth(m_notebook, dc) + GetClientSize().x - m_notebook->GetClientSize().x;
}

void MainFrame::KeepInside(const wxRect& area)
{
    wxRect rect = GetRect();
    rect.x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    rect.y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    if (rect.GetPosition() != GetPosition())
        Move(rect.GetPosition());
}

void MainFrame::WidenToTabStrip()
{
    const wxSize client = GetClientSize();
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    const int width = std::min(TabStripClientWidth(), area.width - m_frameParts.x);
    if (width <= client.x)
        return;
    SetClientSize(width, client.y);
    Layout();
    if (m_centred)
        Centre(wxBOTH);
    else
        KeepInside(area);
}

void MainFrame::RegisterScreenshotHotKey()
{
    if (!theData)
        return;
    const int key = theData->GetIntSetting('z', "key_code");
    const int modifiers = theData->GetIntSetting('z', "modifiers");
    // A Wayland session gives no program keys typed into another's window;
    // the options page says so.
    if (key == 0 || WaylandSession::IsActive())
        return;
    if (!m_hotKey.Register(this, ID_SCREENSHOT, modifiers, KeyCodeToVirtualKey(key)))
        Ui().ShowBox(_("Unable to register screenshot hotkey"), PlainBox("Message"));
}

void MainFrame::ReleaseHotKey()
{
    m_hotKey.Unregister();
}

bool MainFrame::IsClosed() const
{
    return m_closed || !theData;
}

void MainFrame::OnPageChanged(wxAuiNotebookEvent& event)
{
    // The tab control's click reaches this handler on its way to the
    // notebook, which switches pages only when it is passed on; the notebook
    // then sends its own notification. A notebook inside a page sends its
    // notifications up here too.
    event.Skip();
    if (event.GetEventObject() != m_notebook)
        return;
    ActivatePage(event.GetSelection());
}

void MainFrame::ActivatePage(int index)
{
    if (IsClosed())
        return;
    if (m_learnPage)
        m_learnPage->StopAuto();

    bool practice = false;
    switch (index) {
    case 0:
        if (m_progressPage)
            m_progressPage->UpdateStats();
        break;
    case 1:
        if (m_learnPage)
            m_learnPage->Start();
        practice = true;
        break;
    case 2:
        if (m_cardsPage)
            m_cardsPage->Start();
        practice = true;
        break;
    case 3:
        if (m_forNatPage)
            m_forNatPage->Start(0);
        practice = true;
        break;
    case 4:
        if (m_natForPage)
            m_natForPage->Start(1);
        practice = true;
        break;
    case 5:
        if (m_spellingPage)
            m_spellingPage->Start();
        practice = true;
        break;
    case 6:
        if (m_gamesPage)
            m_gamesPage->Start();
        break;
    case 7:
        if (m_groupsPage)
            m_groupsPage->Reload();
        break;
    case 8:
        if (m_dictionaryPage)
            m_dictionaryPage->Reload();
        break;
    default:
        break;
    }
    // A page's activation may end in a dialog during which the window closes.
    if (IsClosed())
        return;
    if (practice)
        theData->ResumeTime();
    else
        theData->PauseTime();

    if (m_showHintsItem && m_showHintsItem->IsChecked()) {
        wxCommandEvent none;
        ShowNextHint(none);
    }
}

void MainFrame::RefreshCurrentPage()
{
    if (IsClosed())
        return;
    ActivatePage(m_notebook->GetSelection());
    UpdateStatusCourse();
}

void MainFrame::UpdateStatusCourse()
{
    if (IsClosed())
        return;
    m_statusBar->SetStatusText(theData->GetSetting('d', "file"), 1);
}

void MainFrame::OnOptions(wxCommandEvent&)
{
    if (IsClosed())
        return;
    DlgOptions dialog(this, wxID_ANY);
    if (Dialogs().ShowModal(dialog) != wxID_OK || IsClosed())
        return;
    theData->ApplyAutosave();
    m_soundItem->Check(dialog.IsSoundEnabled());
    if (m_learnPage)
        m_learnPage->UpdateFont();
    if (m_cardsPage)
        m_cardsPage->UpdateFont();
}

void MainFrame::LoadHints()
{
    const wxString hintsFile = HintsFile::Find();
    if (!hintsFile.empty()) {
        wxTextFile file;
        if (file.Open(hintsFile, wxConvAuto())) {
            for (size_t i = 0; i < file.GetLineCount(); ++i)
                m_hints.Add(file.GetLine(i));
            // A byte-order mark is not part of the first hint.
            if (!m_hints.empty() && m_hints[0].StartsWith(wxString(wxUniChar(0xFEFF))))
                m_hints[0].erase(0, 1);
            for (size_t i = 1; i < m_hints.size(); ++i) {
                const size_t j = static_cast<size_t>(std::rand()) % (i + 1);
                std::swap(m_hints[i], m_hints[j]);
            }
            wxCommandEvent none;
            ShowNextHint(none);
        }
    }
    m_showHintsItem->Check(theData && theData->GetIntSetting('o', "hint") != 0);
    wxCommandEvent none;
    OnShowHints(none);
}

void MainFrame::ShowNextHint(wxCommandEvent&)
{
    if (m_hints.empty()) {
        m_hintText->ChangeValue(wxEmptyString);
        return;
    }
    const wxString first = m_hints[0];
    m_hints.RemoveAt(0);
    m_hints.Add(first);
    m_hintText->ChangeValue(first);
}

void MainFrame::ShowPreviousHint(wxCommandEvent&)
{
    if (m_hints.empty()) {
        m_hintText->ChangeValue(wxEmptyString);
        return;
    }
    const wxString last = m_hints.Last();
    m_hints.RemoveAt(m_hints.size() - 1);
    m_hints.Insert(last, 0);
    m_hintText->ChangeValue(m_hints.Last());
}

void MainFrame::OnShowHints(wxCommandEvent&)
{
    const bool checked = m_showHintsItem->IsChecked();
    m_hintSizer->ShowItems(checked);
    m_mainSizer->Layout();
    if (!IsClosed())
        theData->SetIntSetting('o', "hint", checked ? 1 : 0, true);
}

void MainFrame::OnSound(wxCommandEvent&)
{
    if (!IsClosed())
        theData->SetIntSetting('s', "enabled", m_soundItem->IsChecked() ? 1 : 0, false);
}

void MainFrame::OnHelp(wxCommandEvent&)
{
    if (!IsClosed())
        theData->OpenUrl(ProductInfo::WebSite);
}

void MainFrame::OnGetDictionaries(wxCommandEvent&)
{
    if (!IsClosed())
        theData->OpenUrl(ProductInfo::WebSite);
}

void MainFrame::OnLinkButton(wxCommandEvent&)
{
    if (!IsClosed())
        theData->OpenUrl(ProductInfo::WebSite);
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    const wxString text = _("Language learning software") + " 'tarmelo'.\n" +
                          wxGetTranslation(ProductInfo::AuthorLine) + "\n" + ProductInfo::WebSite + "\n\n" +
                          _("Help us to translate the tarmelo User Interface!");
    Ui().ShowBox(text, InformationBox(_("About") + " tarmelo", this));
}

void MainFrame::OnDonate(wxCommandEvent&)
{
    Ui().ShowBox(_("Donate to help the development using PayPal to") + " " + ProductInfo::DonationAddress,
                 InformationBox(_("Donate"), this));
}

void MainFrame::OnQuit(wxCommandEvent&)
{
    Close(false);
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    // The first request does the work; any later one finds nothing to do.
    if (m_closed)
        return;
    // A save, load or course switch is under way (this runs inside its busy
    // cursor's yield): the course must outlive it, so the close waits for it.
    const bool saving = theData && theData->IsAutosaveHeld();
    if (saving && event.CanVeto()) {
        event.Veto();
        CloseWhenDone();
        return;
    }
    m_closed = true;
    if (m_learnPage)
        m_learnPage->StopAuto();

    if (theData) {
        // Each writer shows its own error box on failure, while the window is still up.
        theData->SaveSettings(CurrentPlacement());
        if (!saving) {
            // After a failed save the learner may keep the window and everything in memory.
            if (!theData->SaveCourse() && event.CanVeto() &&
                !Ui().AskYesNo(_("The course could not be saved. Close anyway and lose the changes?"), this, true)) {
                m_closed = false;
                event.Veto();
                return;
            }
            delete theData;
            theData = nullptr;
        }
        // Otherwise the save under way writes the course and still uses it.
    }
    ReleaseHotKey();
    Destroy();
    // The last window is deleted, and the program ends, at the next idle
    // time. The save's busy cursor yielded, which takes the toolkit's idle
    // call away, and a close request from the window manager brings no later
    // event that would bring it back: the window stayed up.
    wxWakeUpIdle();
}

void MainFrame::CloseWhenDone()
{
    if (m_closeAfterWork.IsDue())
        return;
    SetStatusText(_("Tarmelo closes as soon as the course is saved."), 0);
    if (m_statusBar)
        m_statusBar->Update();
    m_closeAfterWork.Ask();
}

void MainFrame::CloseAfterWork()
{
    if (IsClosed())
        return;
    // A dialog's loop handles the event too.
    if (theData->IsAutosaveHeld() || IsModalWindowShown()) {
        m_closeAfterWork.Ask();
        return;
    }
    Close(false);
}
