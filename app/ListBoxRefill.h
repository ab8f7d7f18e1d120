#pragma once

class wxListBox;

// Takes a list box's rows away from its view while it lives, so that a refill
// of many rows (clearing, then appending) costs the rows only: on GTK the tree
// view otherwise follows every row removed and added one by one. The view
// takes the rows back at the end of the scope. The list sends no selection
// events meanwhile and has no row selected afterwards. On other toolkits it
// does nothing.
class ListBoxRefill
{
public:
    explicit ListBoxRefill(wxListBox* list);
    ~ListBoxRefill();
    ListBoxRefill(const ListBoxRefill&) = delete;
    ListBoxRefill& operator=(const ListBoxRefill&) = delete;

private:
    wxListBox* m_list = nullptr;
    void* m_model = nullptr;
};
