#include "app/ListBoxRefill.h"

#include <wx/listbox.h>

#ifdef __WXGTK3__

// The few GTK 3 and GObject calls used here, declared by hand: the toolkit
// links both, but their development headers need not be installed.
extern "C" {
struct _GtkTreeView;
struct _GtkTreeModel;
_GtkTreeModel* gtk_tree_view_get_model(_GtkTreeView* view);
void gtk_tree_view_set_model(_GtkTreeView* view, _GtkTreeModel* model);
void* g_object_ref(void* object);
void g_object_unref(void* object);
}

ListBoxRefill::ListBoxRefill(wxListBox* list)
{
    if (list == nullptr || list->m_treeview == nullptr)
        return;
    _GtkTreeModel* model = gtk_tree_view_get_model(list->m_treeview);
    if (model == nullptr)
        return;
    m_list = list;
    // The view may hold the only reference to the rows.
    m_model = g_object_ref(model);
    // Taking the rows away changes the selection, which is no choice of the user.
    m_list->GTKDisableEvents();
    gtk_tree_view_set_model(m_list->m_treeview, nullptr);
}

ListBoxRefill::~ListBoxRefill()
{
    if (m_list == nullptr)
        return;
    gtk_tree_view_set_model(m_list->m_treeview, static_cast<_GtkTreeModel*>(m_model));
    m_list->GTKEnableEvents();
    g_object_unref(m_model);
}

#else

ListBoxRefill::ListBoxRefill(wxListBox* list) {}

ListBoxRefill::~ListBoxRefill() {}

#endif
