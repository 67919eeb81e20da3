#pragma once
// The body the small dialogs of favourites share: a framed panel and a
// bottom bar with "OK" and "Cancel" at the right.

#include <QString>

class QDialog;
class QFrame;
class QPushButton;
class QWidget;

namespace viewsui {

struct DialogForm {
    QFrame* panel = nullptr; // "frame": its layout takes the dialog's content
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Lays out the dialog (object name `name`, 328 x 380) below the title bar.
DialogForm BuildDialogForm(QDialog* dialog, const QString& name);

} // namespace viewsui

class QBoxLayout;
class QHBoxLayout;
class SearchEdit;
class TreeViewEx;

namespace viewsui {

// "OK" ("btnOk") and "Cancel" ("btnCancel") at the right of a new row of `layout`.
struct OkCancel {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};
OkCancel AddOkCancelRow(QBoxLayout* layout, QWidget* parent);

// The side panels' body: a button bar ("ScenePanelFrame", buttons go to `buttons`
// after a stretch) above a framed keyword box and tree.
struct TreePanelForm {
    QFrame* bar = nullptr;
    QHBoxLayout* buttons = nullptr;
    SearchEdit* search = nullptr;
    TreeViewEx* tree = nullptr;
};
TreePanelForm BuildTreePanel(QWidget* panel);
// A text-less button of the bar, drawn by the style sheet by its object name.
QPushButton* AddBarButton(const TreePanelForm& form, const char* name, const QString& tip);

} // namespace viewsui
