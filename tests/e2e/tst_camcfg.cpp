// Camera configuration through the real main window: page 14's configuration
// button on the PTZ dome (image values live in the preview and in a live
// pane, kept over a restart; encoding reactions and Save), on a recorder
// (online channels, channel changes), on devices without a usable channel,
// and from the cloud device table.
#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QScopeGuard>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTableView>

#include "camcfg/dev_encode_cfg.h"
#include "camcfg/dev_encode_cfg_form.h"
#include "cloud/cloud_models.h"
#include "cloud/dev_cloud.h"
#include "cloud/dev_cloud_mine.h"
#include "device/decode_manager_view_ex.h"
#include "device/dev_encode.h"
#include "device/dev_manage_form.h"
#include "device/encode_dev_model_ex.h"
#include "e2e_util.h"
#include "frame_probe.h"
#include "kit/custom_edit.h"
#include "kit/treemodel.h"
#include "live/live_form.h"
#include "live/live_video_chn_panel.h"
#include "modal_answerers.h"
#include "modal_script.h"
#include "popup_log.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"
#include "ui_dev_encode_cfg.h" // made for this target from the dialog's form
#include "video/live_video_manager.h"
#include "video/video_play.h"

namespace {

// Builds the id of a simulated channel from the device's name and a channel number, so tests
// compare the same ids the service hands back; the number defaults to the first channel.
long long Camera(const char* device, int number = 1)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// Reading winId gives the widget a native window if it has none yet, so the handle is valid for
// the service's play calls.
N_HWND Hwnd(QWidget* w)
{
    return static_cast<N_HWND>(w->winId());
}

// The return code is dropped: when the call fails, the caller gets a default-constructed bean
// rather than an error.
CPlayStatusBean PlayStatus(N_HWND hwnd)
{
    CPlayStatusBean status;
    Svc()->AvPlayGetStatus(hwnd, status);
    return status;
}

// Drags a slider's handle with the mouse to the far right.
void DragHandleRight(QSlider* slider)
{
    // The slider's own style option is protected; the fields the handle's
    // place depends on, filled as the slider fills them.
    QStyleOptionSlider opt;
    // Copies the slider's own state into the option so the style works out the handle rectangle
    // exactly where the slider paints it.
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    // initFrom set direction from the slider's layout direction, so it must be read here before
    // the next line overwrites it. A horizontal, non-inverted slider in a left-to-right layout
    // gives false, and in a right-to-left layout gives true. A non-inverted vertical slider gives
    // true, because its minimum sits at the bottom.
    opt.upsideDown = slider->orientation() == Qt::Horizontal
        ? slider->invertedAppearance() != (opt.direction == Qt::RightToLeft)
        : !slider->invertedAppearance();
    // Once upsideDown holds the flip, a right-to-left direction left in place would make the style
    // flip the handle a second time.
    opt.direction = Qt::LeftToRight; // upsideDown carries the direction
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    // The handle rectangle is in slider coordinates, the same ones the mouse events below use.
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
    QPoint at = handle.center();
    auto send = [slider](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, pos, slider->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(slider, &e);
    };
    // The press lands on the handle's centre, so Qt's slider grabs the handle for a drag instead
    // of making a page step on the groove.
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // Four moves of 20 pixels each, 80 pixels in all, are sent with the left button held, as a
    // real drag sends them.
    for (int step = 0; step < 4; ++step) {
        at += QPoint(20, 0);
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    // The release carries no held buttons and ends the drag; the dialog is expected to write the
    // value only now.
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

} // namespace

// Each test starts from a reset site with the frame clock driven by the test. Cleanup stops the
// client, clears the faults and gives the clock back.
class TestCamCfgE2E : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;
    // The total milliseconds advanced since init; it is reset to 0 in init and read to line the
    // clock up with a period.
    int m_clockMs = 0; // the driven frame clock

    // Every advance goes through here, so the simulator's clock and m_clockMs never drift apart.
    void Advance(int ms)
    {
        simctl::AdvanceFrameClock(ms);
        m_clockMs += ms;
    }

    // Starts a client only when none runs yet. It returns null if the start, the module click or
    // the page lookup fails, and hands back the page only once its window is exposed.
    DevManageForm* OpenDevicePage()
    {
        if (!m_pFrame)
            m_pFrame = e2e::StartClient();
        if (!m_pFrame)
            return nullptr;
        m_pFrame->ShowPage(TAB_PAGE_HOME);
        if (!e2e::ClickModule(m_pFrame, PAGE_BTN_DEVICE))
            return nullptr;
        auto* page = qobject_cast<DevManageForm*>(m_pFrame->GetPage(TAB_PAGE_DEVICE));
        return page && QTest::qWaitForWindowExposed(page->window()) ? page : nullptr;
    }

    // Clicks the configuration button of a device's row, as the operator does.
    bool ClickConfigure(DevEncode* tab, const char* device)
    {
        // Rows are matched on an exact device name in the name column; no match returns false.
        DecodeManagerViewEx* view = tab->GetTableView();
        QAbstractItemModel* model = view->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->index(r, EncodeDevModelEx::ColName).data().toString() != QLatin1String(device))
                continue;
            const QModelIndex cell = model->index(r, EncodeDevModelEx::ColOperate);
            view->scrollTo(cell);
            view->viewport()->repaint(); // the buttons' places are known once painted
            const QRect rect = view->visualRect(cell);
            // The x coordinate is the centre of the button with index ButtonConfig, with buttons
            // placed kButtonStep apart from the cell's left edge; the y coordinate is the cell's
            // middle.
            const QPoint at(rect.left() + DecodeManagerViewEx::kButtonStep * DecodeManagerViewEx::ButtonConfig
                    + DecodeManagerViewEx::kButtonSize / 2,
                rect.center().y());
            // The return value only says that the click was sent; whether a dialog or a popup
            // followed is checked by the caller.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return true;
        }
        return false;
    }

    // A live pane of page 1 playing the camera; its window.
    N_HWND PlayInLivePane(CHN_ID chn)
    {
        // Each failure returns 0, so the caller's QVERIFY on the handle catches every step.
        if (!e2e::ClickModule(m_pFrame, PAGE_BTN_LIVE))
            return 0;
        auto* page = dynamic_cast<LiveForm*>(m_pFrame->GetPage(TAB_PAGE_LIVE1));
        if (!page || !QTest::qWaitFor([page] { return page->isVisible(); }))
            return 0;
        LiveVideoChnPanel* tree = page->GetChannelPanel();
        QModelIndex node = tree->GetTreeModel()->FindIndexById(chn, TREE_NODE_VIDEO);
        LiveVideoManager* grid = page->GetVideoManager();
        // Pane 0 is selected first, so the tree's double-click plays into that pane.
        grid->SetSelPane(0);
        tree->onTreeItemDoubleClicked(node);
        VideoPlay* pane = grid->GetPane(0);
        // The pane counts as ready only when the service reports live play on its handle, not when
        // the widget merely shows.
        if (!QTest::qWaitFor([&] { return PlayStatus(pane->GetHwnd()).playType == VIDEO_PLAY_LIVE; }))
            return 0;
        return pane->GetHwnd();
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        // Pictures are expected to change only when the test advances the clock, which keeps the
        // luma readings repeatable.
        simctl::SetFrameClockDriven(true);
        m_clockMs = 0;
    }
    void cleanup()
    {
        e2e::StopClient(m_pFrame);
        simctl::ClearFaults();
        simctl::SetFrameClockDriven(false);
    }

    void domeImageAndEncoding()
    {
        const long long dome = Camera("PTZ Dome Entrance");
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        // The live pane starts before the dialog opens, so the brightness change can also be seen
        // on a picture outside the dialog.
        const N_HWND pane = PlayInLivePane(dome);
        QVERIFY(pane);
        DevManageForm* page = OpenDevicePage();
        QVERIFY(page);
        PopupLog popups;
        int brightness = -1;
        bool ran = false;
        ModalScript script;
        script.Then([&](QWidget* w) {
            auto* cfg = qobject_cast<CDevEncodeCfg*>(w);
            QVERIFY(cfg);
            // The guard rejects the dialog on every way out, including a failed check that returns
            // early from the lambda, so the modal loop always ends.
            const auto close = qScopeGuard([cfg] { cfg->reject(); });
            CDevEncodeCfgForm* f = cfg->Form();
            ran = true;
            QCOMPARE(f->tabWidget->count(), 2);
            QCOMPARE(f->tabWidget->tabText(0), QStringLiteral("Image"));
            QCOMPARE(f->tabWidget->tabText(1), QStringLiteral("Encoding"));
            const N_HWND preview = Hwnd(f->frame_image);
            QCOMPARE(PlayStatus(preview).playType, int(VIDEO_PLAY_LIVE));
            QCOMPARE(PlayStatus(preview).chnId, dome);

            // Rotation 4 turns the picture: the square crossing the middle
            // from the left comes down from the top.
            f->oMirrorCombox->setCurrentIndex(4);
            QCOMPARE(f->oMirrorCombox->currentText(), QString::fromUtf8("90° Clockwise"));
            // Lands the clock 1000 ms past the next multiple of 4000. From 0 it advances 5000 to
            // 5000; from 1500 it advances 3500, also reaching 5000.
            Advance(1000 + 4000 - m_clockMs % 4000);
            QCOMPARE(frameprobe::Luma(preview, 478, 147), 230);
            QVERIFY(frameprobe::Luma(preview, 262, 270) < 230);

            // A drag writes once, at release; the preview and the pane get brighter.
            Advance(40);
            const double before[] = { frameprobe::MeanLuma(preview), frameprobe::MeanLuma(pane) };
            // The write counter checked after the drag therefore counts only the drag's calls.
            simctl::ClearFaults(); // counts from here
            DragHandleRight(f->sliders[0]);
            brightness = f->sliders[0]->value();
            QVERIFY(brightness > 200);
            // Exactly one write for the whole drag: the moves write nothing, only the release
            // does.
            QCOMPARE(simctl::CamCfgCalls("DevSetImageInfo", dome), 1);
            CImageBean held;
            QCOMPARE(Svc()->DevGetImageInfo(dome, held), 0);
            QCOMPARE(held.brightness, brightness);
            // The rotation picked earlier is stored in the same image record as the brightness.
            QCOMPARE(held.mirrorMode, 4);
            Advance(40);
            QVERIFY2(frameprobe::MeanLuma(preview) > before[0] + 40, qPrintable(QString::number(frameprobe::MeanLuma(preview))));
            // The live pane got brighter too, so the value reached the camera itself and not only
            // the dialog's preview.
            QVERIFY2(frameprobe::MeanLuma(pane) > before[1] + 40, qPrintable(QString::number(frameprobe::MeanLuma(pane))));

            // Encoding.
            f->tabWidget->setCurrentIndex(1);
            const StreamControls& main = f->streams[0];
            QCOMPARE(main.format->currentText(), QStringLiteral("H.265"));
            QCOMPARE(main.tandro->currentText(), QStringLiteral("Basic Mode"));
            // Switching to H.264 and back to H.265 makes the dialog fill in the format's bit rate,
            // which is checked next.
            main.format->setCurrentIndex(main.format->findData(ENCODE_FORMAT_H264));
            main.format->setCurrentIndex(main.format->findData(ENCODE_FORMAT_H265));
            QCOMPARE(main.bitRate->text(), QStringLiteral("1536"));
            const StreamControls& third = f->streams[2];
            // Choosing MJPEG for the third stream disables its rate, mode, I-frame, tandro and
            // smoothing controls.
            third.format->setCurrentIndex(third.format->findData(ENCODE_FORMAT_MJPEG));
            QVERIFY(!third.bitRate->isEnabled());
            QVERIFY(!third.mode->isEnabled());
            QVERIFY(!third.iFrame->isEnabled());
            QVERIFY(!third.tandro->isEnabled());
            QVERIFY(!third.smoothing->isEnabled());
            {
                // The answerer declines the message box; the click lands on the group box's title
                // check, and declining leaves both streams enabled.
                modaltest::BoxAnswerer no(false);
                QTest::mouseClick(f->streams[1].group, Qt::LeftButton, Qt::NoModifier, QPoint(12, 8));
                QTRY_COMPARE(no.texts, QStringList { "This operation will also disable the third stream. Continue?" });
            }
            QVERIFY(f->streams[1].group->isChecked());
            QVERIFY(f->streams[2].group->isChecked());
            QTest::mouseClick(f->oEncodeCfgBtn, Qt::LeftButton);
            QCOMPARE(popups.Last(), QStringLiteral("Configuration succeeded"));
            tagVideoStreamInfoList held2;
            QCOMPARE(Svc()->DevGetEncodeInfo(dome, held2), 0);
            // Compares the whole stored structure byte by byte, padding included, with the list
            // the dialog holds after saving.
            QCOMPARE(std::memcmp(&held2, &cfg->StreamList(), sizeof(held2)), 0);
        });
        QVERIFY(ClickConfigure(page->GetEncodeTab(), "PTZ Dome Entrance"));
        QTRY_COMPARE(script.Pending(), 0);
        // The QVERIFYs inside the script only return from the lambda; this ends the test if any of
        // them failed.
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(ran);
        // The dialog went: both previews stopped.
        QVERIFY(!QApplication::activeModalWidget());

        // A new run of the client: the stand-in kept the values, and a live
        // picture shows them at once.
        e2e::StopClient(m_pFrame);
        // Deletes and restarts the service; the values are then read back from the simulator in
        // the new instance.
        CServiceManager::DelInstance();
        QCOMPARE(Svc()->StartupService(), 0);
        // The clock is driven again for the new service instance before the client starts.
        simctl::SetFrameClockDriven(true);
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        CImageBean held;
        QCOMPARE(Svc()->DevGetImageInfo(dome, held), 0);
        QCOMPARE(held.brightness, brightness);
        QCOMPARE(held.mirrorMode, 4);
        tagVideoStreamInfoList streams;
        QCOMPARE(Svc()->DevGetEncodeInfo(dome, streams), 0);
        QCOMPARE(streams.streams[2].encodeType, unsigned(ENCODE_FORMAT_MJPEG));
    }

    void storedPictureShowsAtOnceAfterRestart()
    {
        const long long dome = Camera("PTZ Dome Entrance");
        CImageBean image;
        QCOMPARE(Svc()->DevGetImageInfo(dome, image), 0);
        image.brightness = 230;
        // The write runs with admin rights and must succeed before the restart.
        QCOMPARE(e2e::AsAdmin([&] { return Svc()->DevSetImageInfo(dome, image); }), 0);
        CServiceManager::DelInstance();
        QCOMPARE(Svc()->StartupService(), 0);
        simctl::SetFrameClockDriven(true);
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        const N_HWND pane = PlayInLivePane(dome);
        QVERIFY(pane);
        // On a loaded machine the session may take a moment to attach: the
        // first frame it shows must already be the stored picture.
        // That frame is measured as it is read: a session restarted meanwhile
        // (the client may change the stream under load) holds no frame yet.
        double luma = -1;
        // Each poll moves the clock 40 ms and reads the pane; a negative mean means no frame yet,
        // so polling goes on.
        QVERIFY(QTest::qWaitFor([&] {
            Advance(40);
            luma = frameprobe::MeanLuma(pane);
            return luma >= 0;
        }));
        QVERIFY2(luma > 200, qPrintable(QString::number(luma)));
    }

    void recorderChannels()
    {
        const long long ch3 = Camera("NVR Lobby", 3);
        // With channel 2 offline, the dialog's channel list is expected to skip it.
        QCOMPARE(simctl::SetChannelStatus(Camera("NVR Lobby", 2), SVC_ERR_CHANNEL_OFFLINE), 0);
        CImageBean image;
        QCOMPARE(Svc()->DevGetImageInfo(ch3, image), 0);
        image.contrast = 40;
        QCOMPARE(e2e::AsAdmin([&] { return Svc()->DevSetImageInfo(ch3, image); }), 0);
        tagVideoStreamInfoList streams;
        QCOMPARE(Svc()->DevGetEncodeInfo(ch3, streams), 0);
        streams.streams[0].bitRate = 3000;
        QCOMPARE(e2e::AsAdmin([&] { return Svc()->DevSetEncodeInfo(ch3, streams); }), 0);
        std::list<CChannelBean> all;
        Svc()->DevGetChannelList(simctl::DeviceIdByName("NVR Lobby"), CHANNEL_TYPE_VIDEO, -1, all);
        QStringList online;
        // Only channels with status 0 go into the expected list, in the order the service returns
        // them.
        for (const CChannelBean& c : all)
            if (c.status == 0)
                online << QString::fromStdString(c.name);
        DevManageForm* page = OpenDevicePage();
        QVERIFY(page);
        PopupLog popups;
        ModalScript script;
        script.Then([&](QWidget* w) {
            auto* cfg = qobject_cast<CDevEncodeCfg*>(w);
            QVERIFY(cfg);
            const auto close = qScopeGuard([cfg] { cfg->reject(); });
            CDevEncodeCfgForm* f = cfg->Form();
            QStringList items;
            for (int i = 0; i < f->oNvrChanlistcombo->count(); ++i)
                items << f->oNvrChanlistcombo->itemText(i);
            QCOMPARE(items, online);
            // On this recorder's channels the 3D noise reduction slider and its label stay hidden.
            QVERIFY(f->oReduction3DSlider->isHidden());
            QVERIFY(f->oReduction3Dlabel->isHidden());
            QCOMPARE(f->oSubGroup->title(), QStringLiteral("Sub Stream"));
            f->tabWidget->setCurrentIndex(1);
            // 4096 belongs to the first channel shown, not to channel 3, whose rate was set to
            // 3000.
            QCOMPARE(f->oBitRatioEdit_1->text(), QStringLiteral("4096"));

            // The old picture stops before the new one plays in the same frame.
            const N_HWND preview = Hwnd(f->frame_image);
            frameprobe::PlayStateEvents events(preview);
            // Index 1 should be channel 3, because channel 2 is missing from the list; the channel
            // check below confirms it.
            f->oNvrChanlistcombo->setCurrentIndex(1);
            QVERIFY(simctl::WaitEventsDelivered());
            QCOMPARE(events.count.load(), 2); // stopped, then playing
            QCOMPARE(PlayStatus(preview).chnId, ch3);
            // A channel change brings the dialog back to the Image tab.
            QCOMPARE(f->tabWidget->currentIndex(), 0);
            QCOMPARE(f->oContrastSlider->value(), 40);
            QCOMPARE(f->oBitRatioEdit_1->text(), QStringLiteral("4096")); // until Encoding shows again
            f->tabWidget->setCurrentIndex(1);
            QCOMPARE(f->oBitRatioEdit_1->text(), QStringLiteral("3000"));
        });
        QVERIFY(ClickConfigure(page->GetEncodeTab(), "NVR Lobby"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        // The whole run, opening and channel change included, raised no popup.
        QVERIFY(popups.Texts().isEmpty());
    }

    void devicesWithoutAChannel()
    {
        const long long lobby = simctl::DeviceIdByName("NVR Lobby");
        std::list<CChannelBean> all;
        Svc()->DevGetChannelList(lobby, CHANNEL_TYPE_VIDEO, -1, all);
        // Every video channel of the recorder goes offline, so the device itself is still online
        // but has no channel to configure.
        for (const CChannelBean& c : all)
            QCOMPARE(simctl::SetChannelStatus(c.id, SVC_ERR_CHANNEL_OFFLINE), 0);
        DevManageForm* page = OpenDevicePage();
        QVERIFY(page);
        PopupLog popups;
        bool disabled = false;
        ModalScript script;
        script.Then([&](QWidget* w) {
            auto* cfg = qobject_cast<CDevEncodeCfg*>(w);
            QVERIFY(cfg);
            // The dialog still opens, but with its tabs disabled, next to the failure popup
            // checked below.
            disabled = !cfg->Form()->tabWidget->isEnabled();
            cfg->reject();
        });
        QVERIFY(ClickConfigure(page->GetEncodeTab(), "NVR Lobby"));
        QTRY_COMPARE(script.Pending(), 0);
        QVERIFY(disabled);
        QCOMPARE(popups.Texts(), QStringList { "Failed to obtain channel info." });

        // An offline device opens nothing.
        QVERIFY(ClickConfigure(page->GetEncodeTab(), "Bullet Corridor"));
        // An offline device gets only a popup, and no dialog stays open.
        QCOMPARE(popups.Last(), QStringLiteral("The device is offline."));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void fromTheCloudTable()
    {
        DevManageForm* page = OpenDevicePage();
        QVERIFY(page);
        page->GetKindList()->setCurrentRow(DevManageForm::PageCloud);
        auto* cloud = qobject_cast<DevCloud*>(page->GetStack()->currentWidget());
        QVERIFY(cloud);
        ModalScript login;
        // Several buttons share one object name, so the Login button is picked by its text.
        login.Then([](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("demo@orvane.example"));
            w->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->setText(QStringLiteral("Cloud#2026"));
            for (QPushButton* b : w->findChildren<QPushButton*>(QStringLiteral("btnPublic")))
                if (b->text() == QLatin1String("Login"))
                    b->click();
        });
        // Only the visible Login button is clicked, which opens the login dialog the script fills
        // in.
        for (QPushButton* b : cloud->findChildren<QPushButton*>(QStringLiteral("btnPublic")))
            if (b->text() == QLatin1String("Login") && b->isVisible())
                QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE(login.Pending(), 0);
        QTRY_VERIFY(cloud->IsLoggedInShown());
        DevCloudMine* mine = cloud->GetMine();
        QTRY_VERIFY(mine->GetDeviceCount() > 0);
        qint64 home = 0;
        for (const CloudRow& row : mine->Rows())
            if (row.dev.name == "Cloud NVR Home")
                home = row.dev.id;
        QVERIFY(home > 0);
        // CheckedIds returns a reference, so the assignment marks only the home recorder as
        // checked for the signal below.
        mine->GetModel()->CheckedIds() = { home };
        int offered = -1;
        ModalScript script;
        script.Then([&](QWidget* w) {
            auto* cfg = qobject_cast<CDevEncodeCfg*>(w);
            QVERIFY(cfg);
            offered = cfg->Form()->oNvrChanlistcombo->count();
            cfg->reject();
        });
        // Emitting the view's signal directly opens the configuration dialog for the checked
        // device without clicking a cell.
        emit qobject_cast<DecodeManagerViewEx*>(mine->GetView())->sigOpenCfgDlg();
        QTRY_COMPARE(script.Pending(), 0);
        // The cloud recorder's dialog is expected to offer four channels.
        QCOMPARE(offered, 4);
    }
};

// Registers the class with the test registry, which runs it.
ORVANE_TEST(TestCamCfgE2E);
#include "tst_camcfg.moc"
