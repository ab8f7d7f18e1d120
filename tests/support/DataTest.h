#pragma once

#include "data/CData.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh home folder, a recording user interface and a CData built inside
// them, reachable through theData as in the program.
class DataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUserInterface(&ui);
        data = std::make_unique<CData>();
        theData = data.get();
    }

    void TearDown() override
    {
        theData = nullptr;
        data.reset();
        SetUserInterface(nullptr);
        log.CheckNoUnexpectedErrors();
    }

    // Builds a new CData, as a new run of the program would.
    void Restart()
    {
        theData = nullptr;
        data = std::make_unique<CData>();
        theData = data.get();
    }

    // A word (with a spelling) and an entry of it; -1 when the add is refused.
    int Word(const wxString& text, const wxString& spelling = wxString())
    {
        int id = -1;
        data->AddWord(ToUtf8(text), id);
        data->SetSpelling(id, ToUtf8(spelling));
        return id;
    }
    int Native(int word, const wxString& text, bool toLearn = true)
    {
        int id = -1;
        data->AddNative(word, ToUtf8(text), id);
        data->SetNativeToLearn(id, toLearn);
        return id;
    }

    TempHome home;
    FakeUserInterface ui;
    TestLog log;
    std::unique_ptr<CData> data;
};
