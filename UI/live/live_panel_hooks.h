#pragma once
// The live page's left column embeds the favourites, saved-view and sequence
// panels and runs the view save dialog of the views folder. Those classes
// live beside this folder; the views folder sets these hooks when it
// registers its pages. Unset, the page leaves the panel's place empty and
// asks for a view name with the plain name dialog.

#include <QString>

#include <functional>

class LiveForm;
class QWidget;

namespace livehooks {

// Builds a panel for the page, wired to it (the page's public signals and
// slots and its grid, GetVideoManager()); null leaves the place empty.
using PanelFactory = std::function<QWidget*(LiveForm* page, QWidget* parent)>;
PanelFactory& CollectPanel();
PanelFactory& ViewPanel();
PanelFactory& PatrolPanel();

// The view save dialog: curId < 1 offers Save As only. Returns false when
// cancelled; otherwise saveAs tells Save As (with the name) from Save.
using ViewSaveDialog
    = std::function<bool(QWidget* parent, long long curId, const QString& curName, bool& saveAs, QString& name)>;
ViewSaveDialog& RunViewSaveDlg();

} // namespace livehooks
