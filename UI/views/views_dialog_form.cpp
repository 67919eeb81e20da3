/*
 * Builds dialog and tree-panel widget trees in code and returns structs of the created widgets for
 * callers to fill and connect. BuildDialogForm gives a content panel over a right-aligned
 * OK/Cancel bar. AddOkCancelRow appends such a pair to an existing layout. BuildTreePanel gives a
 * button bar over a search field and tree, to which AddBarButton adds buttons. Object names are
 * set so the style sheet can draw each part.
 */
#include "views/views_dialog_form.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace viewsui {

DialogForm BuildDialogForm(QDialog* dialog, const QString& name)
{
    DialogForm form;
    dialog->setObjectName(name);
    // Starting size of 328×380; the layouts below fill it.
    dialog->resize(328, 380);
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(0);
    // The top margin of 30 px leaves space for the title bar above the content.
    layout->setContentsMargins(0, 30, 0, 0); // the title bar's room

    auto* frame1 = new QFrame(dialog);
    frame1->setObjectName(QStringLiteral("frame_1"));
    frame1->setFrameShape(QFrame::StyledPanel);
    frame1->setFrameShadow(QFrame::Raised);
    auto* frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->setSpacing(6);
    frame1Layout->setContentsMargins(14, 14, 14, 14);
    // form.panel is the empty inner frame callers fill. The outer frame adds 14 px padding on each
    // side.
    form.panel = new QFrame(frame1);
    form.panel->setObjectName(QStringLiteral("frame"));
    form.panel->setFrameShape(QFrame::StyledPanel);
    form.panel->setFrameShadow(QFrame::Raised);
    auto* panelLayout = new QVBoxLayout(form.panel);
    panelLayout->setSpacing(6);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    frame1Layout->addWidget(form.panel);
    layout->addWidget(frame1);

    // The bottom bar has its own grey background and top border, set inline rather than in the
    // global sheet.
    auto* frame2 = new QFrame(dialog);
    frame2->setObjectName(QStringLiteral("frame_2"));
    frame2->setStyleSheet(
        QStringLiteral("QFrame#frame_2{background-color: rgb(244, 245, 247);border-top: 1px solid #e8eaec;}"));
    auto* frame2Layout = new QHBoxLayout(frame2);
    frame2Layout->setSpacing(6);
    frame2Layout->setContentsMargins(10, 6, 10, 6);
    // The leading stretch pushes OK and Cancel to the right edge.
    frame2Layout->addStretch();
    form.btnOk = new QPushButton(frame2);
    form.btnOk->setObjectName(QStringLiteral("btnOk"));
    form.btnCancel = new QPushButton(frame2);
    form.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    frame2Layout->addWidget(form.btnOk);
    frame2Layout->addWidget(form.btnCancel);
    layout->addWidget(frame2);
    return form;
}

} // namespace viewsui

#include "kit/search_edit.h"
#include "kit/treeviewex.h"

namespace viewsui {

OkCancel AddOkCancelRow(QBoxLayout* layout, QWidget* parent)
{
    OkCancel buttons;
    auto* row = new QHBoxLayout;
    // The stretch right-aligns the pair; the row is appended after whatever the layout already
    // holds.
    row->addStretch();
    buttons.ok = new QPushButton(parent);
    buttons.ok->setObjectName(QStringLiteral("btnOk"));
    buttons.cancel = new QPushButton(parent);
    buttons.cancel->setObjectName(QStringLiteral("btnCancel"));
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout->addLayout(row);
    return buttons;
}

// The bar is on top, and below it a body frame with the search field over the tree. The layout is
// installed on panel, so panel must not have one already.
TreePanelForm BuildTreePanel(QWidget* panel)
{
    TreePanelForm form;
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    form.bar = new QFrame(panel);
    form.bar->setObjectName(QStringLiteral("ScenePanelFrame"));
    form.buttons = new QHBoxLayout(form.bar);
    form.buttons->setSpacing(0);
    form.buttons->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first, so buttons added later by AddBarButton line up at the right.
    form.buttons->addStretch();
    layout->addWidget(form.bar);
    auto* body = new QFrame(panel);
    body->setObjectName(QStringLiteral("framePanel"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(5);
    bodyLayout->setContentsMargins(7, 7, 7, 9);
    form.search = new SearchEdit(body);
    form.search->setObjectName(QStringLiteral("oSearchEdit"));
    form.tree = new TreeViewEx(body);
    form.tree->setObjectName(QStringLiteral("treeView"));
    form.tree->setFrameShape(QFrame::NoFrame);
    form.tree->setTabKeyNavigation(false);
    form.tree->setDropIndicatorShown(false);
    form.tree->setRootIsDecorated(true);
    bodyLayout->addWidget(form.search);
    bodyLayout->addWidget(form.tree);
    layout->addWidget(body);
    return form;
}

QPushButton* AddBarButton(const TreePanelForm& form, const char* name, const QString& tip)
{
    auto* button = new QPushButton(form.bar);
    // The name is taken as Latin-1 and becomes the object name the style sheet draws by.
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    // Buttons go after the stretch, in call order from left to right.
    form.buttons->addWidget(button);
    return button;
}

} // namespace viewsui
