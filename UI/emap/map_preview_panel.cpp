/*
 * Folds and unfolds the map thumbnail in a fixed-height corner panel. ShowPreview alone changes
 * the state: it swaps the button icon, shows or hides the thumbnail, resizes the panel and emits
 * resize_signal with the new size and state. The button toggles that state, and hiding the panel
 * folds it.
 */
#include "emap/map_preview_panel.h"

#include "emap/map_prev_wdt.h"
#include "ui_map_preview_panel.h"

namespace {
constexpr int kUnfoldedWidth = 292;
constexpr int kFoldedWidth = 12;
constexpr int kHeight = 210;
}

MapPreviewPanel::MapPreviewPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapPreviewPanel)
{
    ui->setupUi(this);
    prevWdt = new MapPrevWdt(this);
    ui->horizontalLayout->insertWidget(1, prevWdt);
    leftIcon = QIcon(QStringLiteral(":/pic/minibtn/left.png"));
    rightIcon = QIcon(QStringLiteral(":/pic/minibtn/right.png"));
    // This runs in the constructor, so its resize_signal reaches no receiver yet; the owner
    // connects first and then calls ShowPreview itself.
    ShowPreview(true);
    ui->pushButton->setObjectName(QStringLiteral("btnEmapPre"));
}

MapPreviewPanel::~MapPreviewPanel()
{
    delete ui;
}

void MapPreviewPanel::ShowPreview(bool show)
{
    isShow = show;
    ui->pushButton->setIcon(show ? rightIcon : leftIcon);
    prevWdt->setVisible(show);
    const int w = show ? kUnfoldedWidth : kFoldedWidth;
    resize(w, kHeight);
    emit resize_signal(w, kHeight, isShow);
}

void MapPreviewPanel::on_pushButton_clicked()
{
    ShowPreview(!isShow);
}

void MapPreviewPanel::hideEvent(QHideEvent*)
{
    // Folded while hidden; the canvas keeps the state it had and restores it.
    if (isShow)
        ShowPreview(false);
}

#include "moc_map_preview_panel.cpp"
