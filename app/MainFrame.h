#pragma once

#include "app/AfterWork.h"
#include "data/Records.h"
#include "dictionary/ImportCommands.h"
#include "platform/GlobalHotKey.h"
#include "platform/PortalScreenshot.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/frame.h>
#include <wx/string.h>

#include <deque>
#include <functional>


class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxBoxSizer;
class wxButton;
class wxKeyEvent;
class wxMenu;
class wxMenuItem;
class wxStatusBar;
class wxTextCtrl;
class WordCard;
class WordEdit;
class WordGame;
class WordGroup;
class WordLearn;
class WordList;
class WordProgress;
class WordSpell;

// What the main window asks of the application that builds it.
struct MainFrameHooks
{
    // The interface languages on offer, "English" first, with their codes.
    std::function<void(wxArrayString& names, wxArrayInt& codes)> listLanguages;
    // Builds the window anew in the language the settings now name; the
    // window that asks is destroyed.
    std::function<void()> switchLanguage;
};

// The program's only top-level window: the notebook of the nine pages, the
// hint bar, the menus and the status bar, and the commands that change the
// current course.
class MainFrame : public wxFrame
{
public:
    // Without hooks the Language menu offers nothing. A window that replaces
    // another (the interface language changed) takes its placement; the
    // first takes the stored one.
    MainFrame(wxWindow* parent, wxWindowID id, MainFrameHooks hooks = {},
              const WindowPlacement* replaced = nullptr);
    ~MainFrame() override;

    // A first window takes its size when it is first shown.
    bool Show(bool show = true) override;

    // Gives up the screenshot hot key before the window goes.
    void ReleaseHotKey();

    // Widens the window, within its display, where the tab strip no longer
    // shows every caption (the window of another language took the old size).
    void WidenToTabStrip();

    // Activates the page whose index the notebook's own notification carries.
    void OnPageChanged(wxAuiNotebookEvent& event);
    // Repeats the activation of the current page and shows the course name.
    void RefreshCurrentPage();
    void UpdateStatusCourse();

    // Course commands
    void OpenCourseFile(wxCommandEvent& event);
    // A course file that a second start handed over: the window comes to
    // the front and opens it as "Open dictionary file..." would, once the
    // work under way is over. False when the window is closing.
    bool TakeHandedCourse(const wxString& path);
    void OpenCourse(wxCommandEvent& event);
    void OnNewCourse(wxCommandEvent& event);
    void OnCopyCourse(wxCommandEvent& event);
    void NewCourse(bool copy);
    void RenameCourse(wxCommandEvent& event);
    void OnActiveGroups(wxCommandEvent& event);
    void OnOptions(wxCommandEvent& event);

    // Import and export
    void ImportFile(wxCommandEvent& event);
    void ImportSpelling(wxCommandEvent& event);
    void ImportExpressions(wxCommandEvent& event);
    void ExportCsv(wxCommandEvent& event);
    // What the import commands need of this window.
    ImportCommandHooks ImportHooks();

    // Hints and the small commands
    void LoadHints();
    void ShowNextHint(wxCommandEvent& event);
    void ShowPreviousHint(wxCommandEvent& event);
    void OnShowHints(wxCommandEvent& event);
    void OnSound(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnGetDictionaries(wxCommandEvent& event);
    void OnLinkButton(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnDonate(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);

    // Screenshot and language
    void TakeScreenshot(wxCommandEvent& event);
    void OnHotKey(wxCommandEvent& event);
    void BuildLanguageMenu();
    void OnLanguage(wxCommandEvent& event);

    void OnClose(wxCloseEvent& event);

    // Where the window stands and how large it is, as the settings keep it.
    WindowPlacement CurrentPlacement() const;

    // The hints in rotation order; the one on screen is the last.
    const wxArrayString& GetHints() const { return m_hints; }

    // The identifier of the "Screenshot" entry, under which the hot key runs.
    static int ScreenshotId();

private:
    void ActivatePage(int index);
    // Ctrl+PageDown and Ctrl+PageUp step the pages from any control.
    void OnCharHook(wxKeyEvent& event);
    // Shows the next page (or game on the Games page), or the one before.
    void StepPage(bool forward);
    // The parts of the window's layout, in the order the constructor builds them.
    void BuildLayout();
    void BuildHintBar(int sizerFlags);
    void BuildLinkButton(int sizerFlags);
    void BuildMenus();
    void BuildStatusBar();
    void BindCommands();
    // The nine pages; adding the first activates it.
    void AddPages();
    void PlaceWindow(const WindowPlacement* replaced);
    // The placement the settings hold; a left edge beyond every display is
    // taken as none.
    WindowPlacement StoredPlacement() const;
    // Whether the settings hold a window size the learner left.
    bool HasStoredSize() const;
    // Sizes a first window to show every learning page whole and every tab
    // caption, within the work area of its display.
    void FitFirstWindow();
    // The client width at which every tab caption shows.
    int TabStripClientWidth();
    // Moves the window back inside area where it sticks out.
    void KeepInside(const wxRect& area);
    // The position and size that placement restores: the corner of the
    // window manager's frame, and the size without it.
    wxRect PlacementRect() const;
    void RegisterScreenshotHotKey();
    // Captures the screen or the stored area and saves it in the screenshot
    // folder; on a Wayland session through the desktop's portal, later.
    void SaveScreenshot();
    // After a command that changed the current course or its content.
    void CourseChanged();
    // Saves the current course before another replaces it; false when the
    // save failed and the command must stop.
    bool SaveBeforeSwitch();
    // Saves the current course, copies the file at path into the course
    // folder (asking for a name where one is taken) and opens it.
    void OpenCourseAt(const wxString& path);
    void OpenHandedCourses();
    bool IsClosed() const;
    // A close that came while a save or a course switch ran: it says so and
    // closes the window once that work, and any box it shows, is over.
    void CloseWhenDone();
    void CloseAfterWork();

    wxBoxSizer* m_hintSizer = nullptr;
    wxBoxSizer* m_mainSizer = nullptr;
    wxButton* m_prevHintButton = nullptr;
    wxStatusBar* m_statusBar = nullptr;
    wxMenu* m_optionsMenu = nullptr;
    wxMenuItem* m_showHintsItem = nullptr;
    wxMenuItem* m_soundItem = nullptr;
    wxButton* m_linkButton = nullptr;
    wxAuiNotebook* m_notebook = nullptr;
    wxMenu* m_languageMenu = nullptr;
    wxButton* m_nextHintButton = nullptr;
    wxTextCtrl* m_hintText = nullptr;
    WordProgress* m_progressPage = nullptr;
    WordLearn* m_learnPage = nullptr;
    WordCard* m_cardsPage = nullptr;
    WordList* m_forNatPage = nullptr;
    WordList* m_natForPage = nullptr;
    WordSpell* m_spellingPage = nullptr;
    WordGame* m_gamesPage = nullptr;
    WordGroup* m_groupsPage = nullptr;
    WordEdit* m_dictionaryPage = nullptr;
    wxArrayString m_hints;

    MainFrameHooks m_hooks;
    GlobalHotKey m_hotKey;
    PortalScreenshot m_portalScreenshot;
    // No stored position: the window stands in the middle of its display.
    bool m_centred = false;
    // No stored size: the first show sizes the window by its pages.
    bool m_fitOnShow = false;
    // The menu bar and the status bar: the window's size beyond its client
    // area, not counting the window manager's frame.
    wxSize m_frameParts;
    // Set once the close handler has run: the course data is gone.
    bool m_closed = false;
    AfterWork m_closeAfterWork{[this] { CloseAfterWork(); }};
    // Handed over by second starts, opened in the order they came.
    std::deque<wxString> m_handedCourses;
    AfterWork m_handOverAfterWork{[this] { OpenHandedCourses(); }};
};
