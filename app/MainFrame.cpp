#include "app/MainFrame.h"

#include "data/CData.h"

MainFrame::MainFrame(wxWindow* parent, wxWindowID id)
    : wxFrame(parent, id, "tarmelo 1.72", wxDefaultPosition, wxSize(600, 600))
{
    SetName("id");
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
}

void MainFrame::ReleaseHotKey()
{
}

void MainFrame::OnClose(wxCloseEvent&)
{
    delete theData;
    theData = nullptr;
    Destroy();
}
