// video_gallery: the demo site's channel tree beside a live pane grid and its
// layout picker, with admin logged in. Double click or drag a camera into
// the grid; the "Layout" button opens the picker; "Software Widget" opens a
// window whose video widget paints the frames of a live session itself.
//
//   video_gallery [--quit-after <ms>] [--demo] [--widget] [--playback] [--popup]
//                 [--dialog manual-snap|fisheye|video-settings]
//
// "PTZ from the picture" switches the client's short PTZ setting: then a
// press on a PTZ camera's picture turns it towards that side until released.
//
// --demo fills a 3x3 grid for a screenshot: cameras playing, an offline
// camera's error, idle panes, the pointer over a pane and the picker open.
// --widget opens the software widget window on "Lobby Cam 01".
// --popup opens the pop-up video window ("Pop-up Window") on the selected
// pane's camera; with --playback, on the selected recording.
// --dialog fills the grid and opens a pane's dialog: the manual snapshot
// preview of a burst, the fisheye modes of "Fisheye Hall" in 360 + 6PTZ, or
// the video settings of a camera.
// --playback opens the playback window instead (playback_gallery.h); with
// --demo two cameras play yesterday's recordings, one with its slider.
// Without ORVANE_DATA_DIR the site lives in a temporary folder, so each run
// starts from the demo site and leaves nothing behind.
#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

#include "common/sys_config_access.h"
#include "host_support/tool_app.h"
#include "kit/device_panel.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "playback_gallery.h"
#include "service_manager.h"
#include "video/fisheye_ex.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/video_play_widget.h"
#include "video/widget_form.h"

namespace {

// The channel tree; a double click on a camera opens it in the grid.
class GalleryPanel : public DevicePanel {
    Q_OBJECT

public:
    explicit GalleryPanel(QWidget* parent)
        : DevicePanel(parent)
    {
    }

    // The id of the first camera node with this name; -1 when none.
    CHN_ID FindCamera(const QString& name) const
    {
        QList<TreeItem*> all;
        GetTreeModel()->GetChildItems(nullptr, all);
        for (TreeItem* item : all) {
            if (item->bean.nodeType == TREE_NODE_VIDEO && item->bean.name == name)
                return item->bean.Id64();
        }
        return -1;
    }

signals:
    void play_stream(CHN_ID chn, int stream);

protected slots:
    void onTreeItemDoubleClicked(QModelIndex& index) override
    {
        TreeItem* item = TreeModel::ItemFromIndex(index);
        if (item && item->bean.nodeType == TREE_NODE_VIDEO)
            emit play_stream(item->bean.Id64(), 255);
        else
            DevicePanel::onTreeItemDoubleClicked(index);
    }
};

void ShowPicker(PlayCtrlLayout* picker, QPushButton* button)
{
    picker->adjustSize();
    // Above the bar, its right edge at the button's.
    const QPoint corner = button->mapToGlobal(QPoint(button->width(), 0));
    picker->move(corner.x() - picker->width(), corner.y() - picker->height() - 2);
    picker->show();
    picker->raise();
    picker->activateWindow();
}

// The screenshot's state: a 3x3 grid with video, an error, idle panes.
void FillDemo(LiveVideoManager* grid, GalleryPanel* panel)
{
    grid->SetPaneLayout(VIDEO_LAYOUT_9);
    const QStringList playing = { QStringLiteral("Lobby Cam 01"), QStringLiteral("Lobby Cam 03"),
        QStringLiteral("PTZ Dome Entrance"), QStringLiteral("Parking 01"), QStringLiteral("Fisheye Hall") };
    int pane = 0;
    for (const QString& name : playing) {
        const CHN_ID chn = panel->FindCamera(name);
        if (chn > 0 && grid->GetPane(pane))
            grid->GetPane(pane)->ReplayLive(chn, 255);
        ++pane;
    }
    // An offline camera shows why it cannot play.
    const CHN_ID offline = panel->FindCamera(QStringLiteral("Lobby Cam 14"));
    if (offline > 0 && grid->GetPane(pane))
        grid->GetPane(pane)->ReplayLive(offline, 255);
    grid->SetSelPane(1);
}

// A window whose widget paints a live session's frames itself, with its
// digital zoom, 3D-zoom rectangle and aspect choices.
class WidgetWindow : public QWidget {
public:
    WidgetWindow(CHN_ID chn, const QString& title)
        : m_pVideo(new VideoPlayWidget(this))
    {
        setObjectName(QStringLiteral("VideoGalleryWidgetWindow"));
        setWindowTitle(QStringLiteral("Software video widget: %1").arg(title));
        resize(640, 420);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(m_pVideo, 1);
        auto* bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("PlayCtrlPanel"));
        auto* barLayout = new QHBoxLayout(bar);
        auto* zoom = new QCheckBox(QStringLiteral("Digital zoom"), bar);
        auto* area = new QCheckBox(QStringLiteral("3D zoom rectangle"), bar);
        auto* aspect = new QComboBox(bar);
        aspect->addItems({ QStringLiteral("Fill"), QStringLiteral("Keep aspect ratio") });
        barLayout->addWidget(zoom);
        barLayout->addWidget(area);
        barLayout->addStretch(1);
        barLayout->addWidget(aspect);
        layout->addWidget(bar);
        QObject::connect(zoom, &QCheckBox::toggled, m_pVideo, &VideoPlayWidget::OnSetDigitalZoom);
        QObject::connect(area, &QCheckBox::toggled, m_pVideo, &VideoPlayWidget::OnSet3DZoom);
        QObject::connect(aspect, qOverload<int>(&QComboBox::currentIndexChanged), m_pVideo,
            [this](int mode) { m_pVideo->SetDisplayMode(qint16(mode)); });
        QObject::connect(m_pVideo, &VideoPlayWidget::do3DZoomSignal, this, [](QPoint start, QPoint stop) {
            qInfo("3D zoom from (%d, %d) to (%d, %d)", start.x(), start.y(), stop.x(), stop.y());
        });
        aspect->setCurrentIndex(1);
        const int rc = CServiceManager::GetInstance()->AvPlayLive(chn, m_pVideo->GetHwnd(), STREAM_TYPE_MAIN);
        if (rc != 0)
            qWarning("AvPlayLive on the software widget failed: %d", rc);
        m_pVideo->StartRender();
    }
    ~WidgetWindow() override
    {
        m_pVideo->StopRender();
        CServiceManager::GetInstance()->AvStopPlay(m_pVideo->GetHwnd());
    }

private:
    VideoPlayWidget* m_pVideo;
};

// Stores the short PTZ setting; the panes read it when their state is refreshed.
void SetShortPtz(LiveVideoManager* grid, bool on)
{
    CVideoParam video;
    int rc = SysConfigAccess::Get(video);
    if (rc == 0) {
        video.shortPtzCtrl = on ? 1 : 0;
        rc = SysConfigAccess::Set(video);
    }
    if (rc != 0) {
        qWarning("video settings not stored: %d", rc);
        return;
    }
    for (int i = 0; i < VIDEO_PANE_MAX; ++i) {
        if (VideoPlay* pane = grid->GetPane(i))
            pane->RefreshPlayStatus();
    }
}

// The pane of the grid that plays the camera; null when none does.
VideoPlay* PaneOf(LiveVideoManager* grid, CHN_ID chn)
{
    for (int i = 0; i < VIDEO_PANE_MAX; ++i) {
        VideoPlay* pane = grid->GetPane(i);
        if (pane && pane->GetPlayStatus().chnId == chn && pane->GetPlayStatus().playing)
            return pane;
    }
    return nullptr;
}

// Opens one of a pane's dialogs over the filled grid (for screenshots).
void OpenDialog(const QString& which, LiveVideoManager* grid, GalleryPanel* panel)
{
    if (which == QLatin1String("fisheye")) {
        VideoPlay* pane = PaneOf(grid, panel->FindCamera(QStringLiteral("Fisheye Hall")));
        if (!pane)
            return;
        grid->SetSelPane(pane->GetPaneIndex());
        pane->onClickFisheye();
        if (CFisheyeEx* dlg = grid->GetFisheyeDlg()) {
            if (auto* button = dlg->ModeButton(FISHEYE_PTZ_360_6PTZ))
                button->click();
        }
        return;
    }
    VideoPlay* pane = PaneOf(grid, panel->FindCamera(QStringLiteral("Lobby Cam 01")));
    if (!pane)
        return;
    grid->SetSelPane(pane->GetPaneIndex());
    if (which == QLatin1String("video-settings")) {
        pane->OnImageEnhance();
    } else if (which == QLatin1String("manual-snap")) {
        CSnapshotParam settings;
        SysConfigAccess::Get(settings);
        settings.snapMode = 1;
        settings.snapNumber = 4;
        settings.snapInterval = 1;
        const int rc = SysConfigAccess::Set(settings);
        if (rc != 0)
            qWarning("snapshot settings not stored: %d", rc);
        pane->onClickContinuousSnap();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("video_gallery"));
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption quitAfter(QStringLiteral("quit-after"), QStringLiteral("Quit after <ms>."), QStringLiteral("ms"));
    QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Fill a 3x3 grid and open the picker."));
    QCommandLineOption widget(QStringLiteral("widget"), QStringLiteral("Open the software video widget window."));
    QCommandLineOption dialog(QStringLiteral("dialog"),
        QStringLiteral("Fill the grid and open a pane dialog: manual-snap, fisheye or video-settings."),
        QStringLiteral("name"));
    parser.addOption(quitAfter);
    parser.addOption(demo);
    parser.addOption(widget);
    parser.addOption(dialog);
    QCommandLineOption playback(QStringLiteral("playback"), QStringLiteral("The playback window."));
    parser.addOption(playback);
    QCommandLineOption popup(QStringLiteral("popup"),
        QStringLiteral("Open the pop-up video window (live; with --playback a recording)."));
    parser.addOption(popup);
    parser.process(app);

    toolapp::ApplyLook(app);
    RegisterVideoMetaTypes();

    CServiceManager* svc = CServiceManager::GetInstance();
    const int started = svc->StartupService();
    if (started != 0) {
        qWarning("service start-up failed: %d", started);
        return 1;
    }
    const int login = svc->SessionLogin("admin", "Orvane#2026", 0);
    if (login != 0) {
        qWarning("admin login failed: %d", login);
        svc->CleanupService();
        CServiceManager::DelInstance();
        return 1;
    }

    int rc = 0;
    if (parser.isSet(playback)) {
        PlaybackGallery window;
        window.setWindowTitle(QStringLiteral("Orvane video gallery: playback"));
        window.resize(1600, 900);
        PopInfo::GetInstance()->SetMainFrame(&window, 1600);
        window.show();
        if (parser.isSet(demo))
            QTimer::singleShot(400, &window, &PlaybackGallery::FillDemo);
        if (parser.isSet(popup))
            QTimer::singleShot(parser.isSet(demo) ? 3500 : 600, &window, &PlaybackGallery::OnOpenPopup);
        if (parser.isSet(quitAfter))
            QTimer::singleShot(parser.value(quitAfter).toInt(), &app, &QCoreApplication::quit);
        rc = app.exec();
    } else {
        QWidget window;
        window.setObjectName(QStringLiteral("VideoGallery"));
        window.setWindowTitle(QStringLiteral("Orvane video gallery"));
        window.resize(1600, 900);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        auto* panel = new GalleryPanel(&window);
        panel->SetTreeMode(false, true, false, true);
        panel->setFixedWidth(300);
        layout->addWidget(panel);

        auto* right = new QVBoxLayout;
        right->setSpacing(0);
        layout->addLayout(right, 1);
        auto* grid = new LiveVideoManager(&window);
        right->addWidget(grid, 1);
        auto* bar = new QWidget(&window);
        bar->setObjectName(QStringLiteral("PlayCtrlPanel"));
        bar->setFixedHeight(42);
        auto* barLayout = new QHBoxLayout(bar);
        barLayout->setContentsMargins(10, 0, 10, 0);
        barLayout->addStretch(1);
        // Steering a PTZ camera by pressing on its picture is a client
        // setting, off on a new site.
        auto* shortPtz = new QCheckBox(QStringLiteral("PTZ from the picture"), bar);
        shortPtz->setObjectName(QStringLiteral("chkGalleryShortPtz"));
        barLayout->addWidget(shortPtz);
        auto* widgetBtn = new QPushButton(QStringLiteral("Software Widget"), bar);
        widgetBtn->setObjectName(QStringLiteral("btnGalleryWidget"));
        barLayout->addWidget(widgetBtn);
        auto* popupBtn = new QPushButton(QStringLiteral("Pop-up Window"), bar);
        popupBtn->setObjectName(QStringLiteral("btnGalleryPopup"));
        barLayout->addWidget(popupBtn);
        auto* layoutBtn = new QPushButton(QStringLiteral("Layout"), bar);
        layoutBtn->setObjectName(QStringLiteral("btnGalleryLayout"));
        barLayout->addWidget(layoutBtn);
        right->addWidget(bar);

        grid->Init(0, true, 0);
        auto* picker = new PlayCtrlLayout(&window);
        QObject::connect(picker, &PlayCtrlLayout::OnClickLayout, grid, &VideoManager::SetPaneLayout);
        QObject::connect(layoutBtn, &QPushButton::clicked, picker, [picker, layoutBtn] { ShowPicker(picker, layoutBtn); });
        QObject::connect(panel, &GalleryPanel::play_stream, grid, &LiveVideoManager::OnPlayStream);
        {
            CVideoParam video;
            if (SysConfigAccess::Get(video) == 0)
                shortPtz->setChecked(video.shortPtzCtrl != 0);
        }
        QObject::connect(shortPtz, &QCheckBox::toggled, grid, [grid](bool on) { SetShortPtz(grid, on); });

        // The software widget plays the selected pane's camera, else the first camera.
        std::unique_ptr<WidgetWindow> widgetWindow;
        auto openWidget = [&widgetWindow, grid, panel] {
            VideoPlay* sel = grid->GetSelPane();
            CHN_ID chn = sel ? sel->GetPlayStatus().chnId : -1;
            if (chn <= 0)
                chn = panel->FindCamera(QStringLiteral("Lobby Cam 01"));
            widgetWindow = std::make_unique<WidgetWindow>(chn, sel ? sel->toolTip() : QStringLiteral("Lobby Cam 01"));
            widgetWindow->move(900, 120);
            widgetWindow->show();
        };
        QObject::connect(widgetBtn, &QPushButton::clicked, &window, openWidget);

        // The pop-up window shows the selected pane's camera live, else the first camera.
        auto openPopup = [grid, panel] {
            VideoPlay* sel = grid->GetSelPane();
            CHN_ID chn = sel ? sel->GetPlayStatus().chnId : -1;
            QString title = sel ? sel->toolTip() : QString();
            if (chn <= 0) {
                chn = panel->FindCamera(QStringLiteral("Lobby Cam 01"));
                title = QStringLiteral("Lobby Cam 01");
            }
            WidgetForm* form = OpenPopup(true, title);
            form->GetVideoPlayDlg()->PlayLive(chn);
        };
        QObject::connect(popupBtn, &QPushButton::clicked, &window, openPopup);

        PopInfo::GetInstance()->SetMainFrame(&window, 1600);
        window.show();

        if (parser.isSet(demo)) {
            // The panel rebuilds shortly after it is shown; fill the grid after that.
            QTimer::singleShot(400, grid, [grid, panel] { FillDemo(grid, panel); });
            QTimer::singleShot(1500, grid, [grid] {
                if (VideoPlay* pane = grid->GetPane(1))
                    QCursor::setPos(pane->mapToGlobal(pane->rect().center()));
            });
            QTimer::singleShot(2500, layoutBtn, [picker, layoutBtn] { ShowPicker(picker, layoutBtn); });
        }
        if (parser.isSet(widget))
            QTimer::singleShot(600, &window, openWidget);
        if (parser.isSet(popup))
            QTimer::singleShot(600, &window, openPopup);
        if (parser.isSet(dialog)) {
            const QString which = parser.value(dialog);
            QTimer::singleShot(400, grid, [grid, panel] { FillDemo(grid, panel); });
            QTimer::singleShot(2000, grid, [which, grid, panel] { OpenDialog(which, grid, panel); });
        }
        if (parser.isSet(quitAfter))
            QTimer::singleShot(parser.value(quitAfter).toInt(), &app, &QCoreApplication::quit);
        rc = app.exec();
    }

    PopInfo::DelInstance();
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}

#include "main.moc"
