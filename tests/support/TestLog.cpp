/*
 * Stands in as the active log target during its lifetime and collects errors, which a test either
 * takes or gets reported as failures. Failed toolkit assertions reach GoogleTest through a
 * separate handler that needs no TestLog object.
 */
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

TestLog::TestLog()
{
    m_previous = wxLog::SetActiveTarget(this);
}

TestLog::~TestLog()
{
    wxLog::SetActiveTarget(m_previous);
}

std::vector<wxString> TestLog::TakeErrors()
{
    std::vector<wxString> errors;
    errors.swap(m_errors);
    return errors;
}

void TestLog::CheckNoUnexpectedErrors()
{
    for (const wxString& error : m_errors)
        ADD_FAILURE() << "unexpected log error: " << error.utf8_string();
    // Cleared so that a second check does not report the same errors again.
    m_errors.clear();
}

void TestLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    // Graver levels have lower numbers, so fatal errors are kept too and warnings are dropped.
    if (level <= wxLOG_Error)
        m_errors.push_back(msg);
}

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "toolkit assertion failed in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

} // namespace

void InstallTestAssertHandler()
{
    wxSetAssertHandler(FailOnAssert);
}
