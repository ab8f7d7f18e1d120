#include "dictionary/DlgImportCSV.h"

#include "dictionary/core/CsvFields.h"
#include "dictionary/core/ImportText.h"
#include "widgets/SpinCtrlWidth.h"
#include "widgets/StandardButtonLabels.h"
#include "widgets/WindowText.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

const size_t kPreviewRows = 10;
// Room around a cell's text, as the list draws it, and the least a column takes.
const int kCellPadding = 16;
const int kLeastColumnWidth = 60;
// A cell shows no more of its field than a wide column can: a field of
// millions of characters would take seconds to lay out.
const size_t kCellCharacters = 300;

// The text up to its count-th character, in the pool's form.
std::string_view LeadingCharacters(std::string_view text, size_t count)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A byte that is not a continuation starts a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

} // namespace

DlgImportCSV::DlgImportCSV(wxWindow* parent, wxWindowID id, const wxString& fileName,
                           const wxArrayString& columnTitles)
    : wxDialog(parent, id, _("Import CSV"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_fileName(fileName)
{
    // The controls are made in the order Tab goes through them.
    auto* grid = new wxFlexGridSizer(2);
    BuildFileChoices(grid);
    BuildSeparatorChoices(grid);
    BuildDelimiterChoice(grid);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(grid, 0, wxALL, 5);
    top->Add(BuildButtons(), 0, wxALL, 5);

    m_preview = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT, wxDefaultValidator,
                               "preview");
    for (size_t i = 0; i < columnTitles.size(); ++i)
        m_preview->InsertColumn(i, columnTitles[i], wxLIST_FORMAT_LEFT);
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(top, 0, 0, 0);
    main->Add(m_preview, 1, wxALL | wxEXPAND, 5);
    LabelStandardButtons(this);
    SetSizer(main);
    BindChoices();

    LoadPreview();
    // Sized by the preview's rows and columns as they first show.
    main->Fit(this);
    main->SetSizeHints(this);
    Centre();
}

void DlgImportCSV::BuildFileChoices(wxFlexGridSizer* grid)
{
    auto* charsetLabel = new wxStaticText(this, wxID_ANY, _("Character set"));
    m_charset = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                             wxDefaultValidator, "charset");
    // Character-set names are not translated.
    m_charset->Append("Local");
    m_charset->Append("UTF-8");
    m_charset->SetSelection(0);
    grid->Add(charsetLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    grid->Add(m_charset, 0, wxALL, 5);

    // TRANSLATORS: the number of the first line of the file to import
    auto* rowLabel = new wxStaticText(this, wxID_ANY, _("From row"));
    m_fromRow = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, 1, 20, 1,
                               "fromRow");
    FitSpinCtrlWidth(m_fromRow, 60);
    grid->Add(rowLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    grid->Add(m_fromRow, 0, wxALL, 5);
}

void DlgImportCSV::BuildSeparatorChoices(wxFlexGridSizer* grid)
{
    // TRANSLATORS: the character between the fields of a line
    auto* separatorLabel = new wxStaticText(this, wxID_ANY, _("Separated by"));
    m_tab = new wxRadioButton(this, wxID_ANY, _("Tab"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "tab");
    m_comma = new wxRadioButton(this, wxID_ANY, _("Comma"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "comma");
    m_semicolon = new wxRadioButton(this, wxID_ANY, _("Semicolon"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "semicolon");
    m_space = new wxRadioButton(this, wxID_ANY, _("Space"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "space");
    // GTK checks the first button of a group when it is created; the
    // separator in force before the user picks one is the semicolon.
    m_semicolon->SetValue(true);
    // The label stands beside the first button, the others under it.
    grid->Add(separatorLabel, 0, wxALL, 5);
    grid->Add(m_tab, 0, wxALL, 5);
    for (wxRadioButton* button : {m_comma, m_semicolon, m_space}) {
        grid->AddSpacer(0);
        grid->Add(button, 0, wxALL, 5);
    }
}

void DlgImportCSV::BuildDelimiterChoice(wxFlexGridSizer* grid)
{
    // TRANSLATORS: the quotation mark around a field that holds separators
    auto* delimiterLabel = new wxStaticText(this, wxID_ANY, _("Text delimiter"));
    m_delimiter = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                               wxDefaultValidator, "delimiter");
    m_delimiter->Append("\"");
    m_delimiter->Append("'");
    m_delimiter->SetSelection(0);
    grid->Add(delimiterLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    grid->Add(m_delimiter, 0, wxALL, 5);
}

wxSizer* DlgImportCSV::BuildButtons()
{
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault(); // Return presses it
    ok->SetFocus();   // not the character set, where Return opens the choice
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(cancel, 0, wxALL, 5);
    return buttons;
}

void DlgImportCSV::BindChoices()
{
    m_charset->Bind(wxEVT_CHOICE, &DlgImportCSV::OnChoiceChanged, this);
    m_delimiter->Bind(wxEVT_CHOICE, &DlgImportCSV::OnChoiceChanged, this);
    m_fromRow->Bind(wxEVT_SPINCTRL, &DlgImportCSV::OnRowChanged, this);
    for (wxRadioButton* button : {m_tab, m_comma, m_semicolon, m_space})
        button->Bind(wxEVT_RADIOBUTTON, &DlgImportCSV::OnSeparatorChanged, this);
}

DlgImportCSV::~DlgImportCSV() = default;

CsvCharset DlgImportCSV::GetCharset() const
{
    // "Local" is the locale's character set (UTF-8 on Linux).
    return m_charset->GetSelection() == 0 ? CsvCharset::Local : CsvCharset::Utf8;
}

wxUniChar DlgImportCSV::GetSeparator() const
{
    if (m_comma->GetValue())
        return ',';
    if (m_semicolon->GetValue())
        return ';';
    if (m_tab->GetValue())
        return '\t';
    if (m_space->GetValue())
        return ' ';
    return ';';
}

wxUniChar DlgImportCSV::GetDelimiter() const
{
    const wxString item = m_delimiter->GetStringSelection();
    return item.empty() ? wxUniChar('"') : item[0];
}

int DlgImportCSV::GetFromRow() const
{
    const int row = m_fromRow->GetValue() - 1;
    return row < 0 ? 0 : row;
}

CsvChoices DlgImportCSV::GetChoices() const
{
    CsvChoices choices;
    choices.separator = GetSeparator();
    choices.delimiter = GetDelimiter();
    choices.fromRow = GetFromRow();
    return choices;
}

wxString DlgImportCSV::ParseField(wxString& line, wxUniChar separator, wxUniChar delimiter)
{
    return ParseCsvField(line, separator, delimiter);
}

void DlgImportCSV::LoadPreview()
{
    const CsvChoices choices = GetChoices();
    CsvFile file;
    const CsvFile::Status status = file.ReadFirstLines(m_fileName, GetCharset(), choices.fromRow + kPreviewRows);
    if (status == CsvFile::Status::Missing)
        return;
    m_preview->DeleteAllItems();
    // A file that cannot be read in this character set shows no rows, as
    // its import would read none.
    if (status != CsvFile::Status::Read)
        return;

    const size_t columns = static_cast<size_t>(std::max(m_preview->GetColumnCount(), 0));
    // The fields as ParseField cuts them, each decoded only as far as a cell
    // shows it: a line of megabytes costs its cutting, not its drawing. Each
    // line is read once, so a quoted field is made over its own bytes.
    std::vector<std::string_view> fields(columns);
    std::string blanked;
    for (size_t i = 0; i < choices.fromRow + kPreviewRows && file.NextLine(); ++i) {
        if (i < choices.fromRow)
            continue;
        // New rows go on top: the last line read is shown first.
        m_preview->InsertItem(0, wxString());
        file.TakeFieldTexts(choices, fields.data(), columns, false);
        for (size_t column = 0; column < columns; ++column) {
            const std::string_view cell = LeadingCharacters(fields[column], kCellCharacters);
            m_preview->SetItem(0, static_cast<long>(column), FromCourse(BlankedControlsUtf8(cell, blanked)));
        }
    }
    FitPreview();
}

void DlgImportCSV::FitPreview()
{
    const int columns = m_preview->GetColumnCount();
    if (columns <= 0)
        return;
    // Each column as wide as its heading and its widest cell.
    std::vector<int> widths(static_cast<size_t>(columns), 0);
    for (int column = 0; column < columns; ++column) {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        m_preview->GetColumn(column, heading);
        int widest = m_preview->GetTextExtent(heading.GetText()).x;
        for (int row = 0; row < m_preview->GetItemCount(); ++row)
            widest = std::max(widest, m_preview->GetTextExtent(m_preview->GetItemText(row, column)).x);
        widths[static_cast<size_t>(column)] = std::max(widest + kCellPadding, kLeastColumnWidth);
    }
    // All of them within the screen: the widest give way first, and the
    // list cuts what is left of their text.
    const int display = wxDisplay::GetFromWindow(this);
    const int room = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea().width * 9 / 10;
    int cap = *std::max_element(widths.begin(), widths.end());
    const auto total = [&widths](int limit) {
        int sum = 0;
        for (int width : widths)
            sum += std::min(width, limit);
        return sum;
    };
    while (cap > kLeastColumnWidth && total(cap) > room)
        --cap;
    int sum = 0;
    for (int column = 0; column < columns; ++column) {
        const int width = std::min(widths[static_cast<size_t>(column)], cap);
        m_preview->SetColumnWidth(column, width);
        sum += width;
    }

    // Room for every row shown, below the headings, without a scrollbar.
    const int rows = std::max(m_preview->GetItemCount(), 1);
    wxRect first;
    const int rowHeight = m_preview->GetItemCount() > 0 && m_preview->GetItemRect(0, first)
                              ? first.height
                              : m_preview->GetCharHeight() + 8;
    const int top = m_preview->GetItemCount() > 0 ? first.y : rowHeight + 4;
    const wxSize edges = m_preview->GetSize() - m_preview->GetClientSize();
    const wxSize wanted(sum + edges.x + 4, top + rows * rowHeight + edges.y + 4);
    m_preview->SetMinSize(wanted);
    // A refill may need more room than the dialog has: it grows, never shrinks.
    if (GetSizer() && IsShown()) {
        const wxSize fitting = GetSizer()->ComputeFittingWindowSize(this);
        SetMinSize(fitting);
        const wxSize size = GetSize();
        if (fitting.x > size.x || fitting.y > size.y)
            SetSize(wxSize(std::max(fitting.x, size.x), std::max(fitting.y, size.y)));
        Layout();
    }
}

void DlgImportCSV::OnChoiceChanged(wxCommandEvent&)
{
    LoadPreview();
}

void DlgImportCSV::OnRowChanged(wxSpinEvent&)
{
    LoadPreview();
}

void DlgImportCSV::OnSeparatorChanged(wxCommandEvent&)
{
    LoadPreview();
}
