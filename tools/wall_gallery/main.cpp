// wall_gallery: the wall strip with one button per wall (Edit and Delete
// under permission 7), adding a QV wall, editing and deleting walls, the
// splice dialog over the current wall and the Screen Control tab, over the
// demo site as the administrator.
//
//   wall_gallery                  interactive
//   wall_gallery --shots <folder> pictures of the dialogs, then quit
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "common/txt_err_code.h"
#include "host_support/tool_app.h"
#include "host_support/tool_shots.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "sim_control.h"
#include "ui_wall_contral.h"
#include "wall/wall_addwallbtn.h"
#include "wall/wall_cfgpane.h"
#include "wall/wall_configdlg.h"
#include "wall/wall_configform.h"
#include "wall/wall_contral.h"
#include "wall/wall_custommenu.h"
#include "wall/wall_info.h"
#include "wall/wall_splitdlg.h"
#include "wall/wall_wnd.h"

namespace {

// The operation tab's share of the strip: buttons, the current wall, add,
// edit, delete and splice.
class Gallery : public QWidget {
public:
    // Two tabs: Operation, holding the wall strip and the splice button, and Screen Control.
    // ApplyPermission runs before Reload builds the wall buttons.
    Gallery()
    {
        auto* layout = new QVBoxLayout(this);
        m_tabs = new QTabWidget(this);
        layout->addWidget(m_tabs);
        auto* operate = new QWidget;
        auto* column = new QVBoxLayout(operate);
        m_strip = new WallCustomMenu(operate);
        column->addWidget(m_strip);
        auto* row = new QHBoxLayout;
        m_splice = new QPushButton(QStringLiteral("Splice Screens"), operate);
        row->addWidget(m_splice);
        row->addStretch(1);
        column->addLayout(row);
        column->addStretch(1);
        m_tabs->addTab(operate, QStringLiteral("Operation"));
        m_config = new WallConfigForm;
        m_tabs->addTab(m_config, QStringLiteral("Screen Control"));
        // The strip's add-QV signal creates a wall of QV type.
        QObject::connect(m_strip, &WallCustomMenu::add_wall_qv, this, [this] { AddWall(VIDEO_WALL_TYPE_QV); });
        QObject::connect(m_strip, &WallCustomMenu::sig_swichwall, this, [this](CVideoWallInfo w) { Switch(w.id); });
        QObject::connect(m_splice, &QPushButton::clicked, this, [this] { Splice(); });
        m_strip->ApplyPermission();
        Reload();
        m_config->Refresh();
    }

    WallCustomMenu* Strip() const { return m_strip; }
    WallConfigForm* Config() const { return m_config; }
    QTabWidget* Tabs() const { return m_tabs; }
    WALL_ID Current() const { return m_current; }

    // Detaches and deletes the previous buttons, then makes one button per wall from the service.
    // Editing is enabled only when permission 7 is non-zero.
    void Reload()
    {
        for (auto& item : m_buttons) {
            m_strip->DetachWallBtn(item.second);
            delete item.second;
        }
        m_buttons.clear();
        m_strip->ClearWallBtns();
        std::list<CVideoWallInfo> walls;
        CServiceManager::GetInstance()->VideoWallGetList(walls);
        const bool editable = CServiceManager::GetInstance()->SessionQueryUserPermission(7) != 0;
        for (const CVideoWallInfo& wall : walls) {
            auto* btn = new WallAddWallBtn(wall, editable, this);
            QObject::connect(btn, &WallAddWallBtn::sig_SelWall, this, [this](CVideoWallInfo w) { Switch(w.id); });
            // The wall type is captured by value when the button is made.
            QObject::connect(btn, &WallAddWallBtn::sig_EditWall, this, [this, type = wall.wallType](WALL_ID id) { EditWall(type, id); });
            QObject::connect(btn, &WallAddWallBtn::sig_DelWall, this, [this](WALL_ID id) { DeleteWall(id); });
            m_buttons[wall.id] = btn;
            m_strip->AddWallBtn(btn);
        }
        // Keeps the current wall if it still has a button, else selects the first wall. With no
        // walls, m_current stays as it was.
        if (!walls.empty())
            Switch(m_buttons.count(m_current) ? m_current : walls.front().id);
    }

    // Exactly one button, the one for id, is marked selected; an unknown id leaves none selected.
    void Switch(WALL_ID id)
    {
        m_current = id;
        m_strip->SetCurWallId(id);
        for (auto& item : m_buttons)
            item.second->SetSelected(item.first == id);
    }

    void AddWall(int type)
    {
        WallConfigDlg dlg(type, nullptr, -1, this);
        if (dlg.exec() == QDialog::Accepted) {
            // Set before Reload, so Reload selects the newly added wall.
            m_current = dlg.GetWallInfo().id;
            Reload();
        }
    }

    void EditWall(int type, WALL_ID id)
    {
        WallConfigDlg dlg(type, nullptr, id, this);
        if (dlg.exec() == QDialog::Accepted)
            Reload();
    }

    void DeleteWall(WALL_ID id)
    {
        std::list<CBatchTaskResult> doomed { CBatchTaskResult(id, 0) };
        // A non-zero return code shows the failure text and skips the reload.
        if (const int rc = CServiceManager::GetInstance()->VideoWallDelWall(doomed)) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
            return;
        }
        PopInfo::GetInstance()->ShowBatchResult(doomed, false);
        // The deleted wall no longer has a button, so Reload falls back to the first wall.
        Reload();
    }

    void Splice()
    {
        // The scene carries only the current wall's id.
        CVideoWallScene scene;
        scene.wallId = m_current;
        WallSplitDlg dlg(scene, 1, this);
        dlg.exec();
    }

private:
    QTabWidget* m_tabs = nullptr;
    WallCustomMenu* m_strip = nullptr;
    QPushButton* m_splice = nullptr;
    WallConfigForm* m_config = nullptr;
    std::map<WALL_ID, WallAddWallBtn*> m_buttons;
    WALL_ID m_current = -1;
};

using toolapp::Shot;
using toolapp::ShootNextDialog;

// Takes the pictures in a fixed order: new-wall definition, size dialog with LED, splice, Screen
// Control, then the strip's overflow menu.
void TakeShots(Gallery& gallery, const QString& folder)
{
    QDir().mkpath(folder);
    const WALL_ID qv = simctl::WallIdByName("Control Room Wall");
    // The definition dialog of a new QV wall, its screens bound.
    ShootNextDialog(folder, QStringLiteral("definition_qv_bound"));
    gallery.AddWall(VIDEO_WALL_TYPE_QV);
    // The size dialog with the LED option.
    {
        WallConfigDlg dlg(VIDEO_WALL_TYPE_QV, nullptr, -1, &gallery);
        dlg.show();
        // Armed before OnEditWall runs; it ticks the LED box in whatever modal widget is active,
        // takes the picture and rejects that dialog.
        QTimer::singleShot(600, [folder] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (auto* led = w->findChild<CustomCheck*>(QStringLiteral("cbLed")))
                led->setChecked(true);
            Shot(folder, QStringLiteral("size_with_led"));
            qobject_cast<QDialog*>(w)->reject();
        });
        QMetaObject::invokeMethod(&dlg, "OnEditWall");
        dlg.reject();
    }
    // The splice dialog over the QV wall with its 2 x 2 bound screens spliced.
    CVideoWallScene scene;
    scene.wallId = qv;
    {
        WallSplitDlg dlg(scene, 1, &gallery);
        dlg.resize(900, 560);
        dlg.show();
        WallWnd* grid = dlg.Grid();
        // Control-clicks all four cells of the 2 x 2 grid (Cell takes row, then column) to select
        // them together, then splices them. The plain click on cell (0, 0) afterwards selects the
        // spliced area.
        for (const QPoint& p : { QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1) })
            QTest::mouseClick(grid->Cell(p.y(), p.x()), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        grid->SpliceScreens();
        QTest::mouseClick(grid->Cell(0, 0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Shot(folder, QStringLiteral("splice_dialog"));
        dlg.reject();
    }
    // Screen Control with a delayed turn-off running and the overflow menu.
    gallery.Tabs()->setCurrentIndex(1);
    // Skipped when the wall has no control. Otherwise it turns on a 5-unit delayed turn-off and
    // presses close-all, so the notice is showing in the picture.
    if (WallContral* power = gallery.Config()->ControlOf(qv)) {
        power->Form()->delayedCheckBox->setChecked(true);
        power->Form()->oDelayTime->setText(QStringLiteral("5"));
        power->Form()->closeAllButton->click();
    }
    Shot(folder, QStringLiteral("screen_control_notice"));
    gallery.Tabs()->setCurrentIndex(0);
    // Narrowed so the many wall buttons overflow and the overflow menu exists.
    gallery.Strip()->resize(360, 40);
    QTest::qWait(200);
    if (QMenu* menu = gallery.Strip()->OverflowMenu()) {
        menu->popup(gallery.Strip()->OverflowButton()->mapToGlobal(QPoint(0, 24)));
        Shot(folder, QStringLiteral("strip_overflow_menu"));
        menu->close();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The environment is prepared before QApplication is made.
    const std::unique_ptr<QTemporaryDir> data = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    toolapp::ApplyLook(app);
    // Exits with 1 if starting the service or logging in fails.
    if (!toolapp::StartAndLogin())
        return 1;
    const QStringList args = app.arguments();
    const int shots = args.indexOf(QStringLiteral("--shots"));
    // "--shots" counts only after the program name, at index 1 or later. It adds eight 2 x 2 QV
    // walls with decoders, enough for the strip to overflow.
    if (shots > 0) {
        // Enough walls for the strip to overflow.
        for (int n = 1; n <= 8; ++n) {
            CADUCapability cap;
            cap.windowLimit = 16;
            cap.openMode = 2;
            simctl::AddWallWithDecoder("Gallery Wall " + std::to_string(n), VIDEO_WALL_TYPE_QV, 2, 2, cap);
        }
    }
    Gallery gallery;
    gallery.resize(1400, 800);
    gallery.show();
    PopInfo::GetInstance()->SetMainFrame(&gallery, 1600);
    // Pictures are taken only when a folder follows "--shots"; without one, the extra walls are
    // added and the gallery runs interactively.
    if (shots > 0 && shots + 1 < args.size()) {
        if (!QTest::qWaitForWindowExposed(&gallery))
            std::fprintf(stderr, "gallery not shown\n");
        TakeShots(gallery, args.at(shots + 1));
        return 0;
    }
    return app.exec();
}
