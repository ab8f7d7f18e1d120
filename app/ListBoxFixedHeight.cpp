#include "app/ListBoxFixedHeight.h"

#include <wx/listbox.h>

#ifdef __WXGTK3__

// The few GTK 3 calls used here, declared by hand: the toolkit links GTK, but
// its development headers need not be installed.
extern "C" {
struct _GtkTreeView;
struct _GtkTreeViewColumn;
unsigned gtk_tree_view_get_n_columns(_GtkTreeView* view);
_GtkTreeViewColumn* gtk_tree_view_get_column(_GtkTreeView* view, int position);
void gtk_tree_view_column_set_sizing(_GtkTreeViewColumn* column, int sizing);
void gtk_tree_view_column_set_expand(_GtkTreeViewColumn* column, int expand);
void gtk_tree_view_set_fixed_height_mode(_GtkTreeView* view, int enable);
}

namespace {

const int kColumnSizingFixed = 2; // GTK_TREE_VIEW_COLUMN_FIXED

} // namespace

void SetListBoxFixedHeight(wxListBox* list)
{
    if (list == nullptr || list->HasFlag(wxLB_HSCROLL))
        return;
    _GtkTreeView* view = list->m_treeview;
    // A check list box has a second column, for its marks.
    if (view == nullptr || gtk_tree_view_get_n_columns(view) != 1)
        return;
    _GtkTreeViewColumn* column = gtk_tree_view_get_column(view, 0);
    if (column == nullptr)
        return;
    // The mode refuses a view with a column that is not of fixed sizing; a
    // fixed column has no width of its own, so it takes the view's width.
    gtk_tree_view_column_set_sizing(column, kColumnSizingFixed);
    gtk_tree_view_column_set_expand(column, 1);
    gtk_tree_view_set_fixed_height_mode(view, 1);
}

#else

void SetListBoxFixedHeight(wxListBox* list) {}

#endif
