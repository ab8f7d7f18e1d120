#pragma once

#include <wx/log.h>

#include <vector>

// Records the toolkit's log messages, so that a test fails on an error it did
// not expect and an error-path test can assert the ones it expects.
class TestLog : public wxLog
{
public:
    TestLog();
    ~TestLog() override;

    // The error messages logged so far; taking them marks them as expected.
    std::vector<wxString> TakeErrors();
    // Fails the running test for every error not taken.
    void CheckNoUnexpectedErrors();

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::vector<wxString> m_errors;
    wxLog* m_previous;
};

// Makes every failed toolkit assertion a test failure.
void InstallTestAssertHandler();
