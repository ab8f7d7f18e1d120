#pragma once

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <gtest/gtest.h>

// Fails the running test at once when a modal dialog opens that nothing
// answers: such a dialog would otherwise wait for ctest's timeout. Registered
// first, it is asked last, after every wxTEST_DIALOG expectation; RunModal's
// real dialogs are let through by an ExpectRealDialog scope.
class UnexpectedDialogHook : public wxModalDialogHook
{
public:
    static int& Expected()
    {
        static int count = 0;
        return count;
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (Expected() > 0)
            return wxID_NONE;
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// While it lives, real modal dialogs are expected.
class ExpectRealDialog
{
public:
    ExpectRealDialog() { ++UnexpectedDialogHook::Expected(); }
    ~ExpectRealDialog() { --UnexpectedDialogHook::Expected(); }
    ExpectRealDialog(const ExpectRealDialog&) = delete;
    ExpectRealDialog& operator=(const ExpectRealDialog&) = delete;
};
