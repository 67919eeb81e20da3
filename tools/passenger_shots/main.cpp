// passenger_shots: logs in as admin over a fresh demo site, opens the
// people-counting page of the real main window and saves a picture of the
// screen after each step: realtime counting beside four playing panes with a
// full chart, a report by day as a line chart with a hover note, as a bar
// chart, and the progress overlay of a running report.
//
//   passenger_shots <output folder>
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <qcustomplot.h>

#include <cstdio>
#include <memory>

#include "host_support/tool_app.h"
#include "host_support/tool_frame.h"
#include "kit/custom_date_time_edit.h"
#include "kit/treemodel.h"
#include "passenger/passenger_charts.h"
#include "passenger/passenger_form.h"
#include "passenger/passenger_real.h"
#include "passenger/passenger_real_chn_panel.h"
#include "passenger/passenger_report.h"
#include "passenger/passenger_video_chn_panel.h"
#include "service_manager.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame.h"
#include "shell/module_btn.h"
#include "sim_control.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

namespace {

QString g_out;

void Shot(const QString& name)
{
    toolapp::ShootScreen(g_out, name);
}

CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

void Tick(DevicePanel* panel, CHN_ID id)
{
    TreeModel* model = panel->GetTreeModel();
    const QModelIndex index = model->FindIndexById(id, TREE_NODE_VIDEO);
    if (!index.isValid() || !model->setData(index, Qt::Checked, Qt::CheckStateRole))
        std::fprintf(stderr, "channel %lld not ticked\n", static_cast<long long>(id));
}

// Waits for the stand-in to finish the last search, then lets the tab poll it.
void Collect(QObject* tab)
{
    const bool done = QTest::qWaitFor(
        [] {
            const std::vector<simctl::TrafficSearchInfo> all = simctl::TrafficSearches();
            return !all.empty() && all.back().finished;
        },
        5000);
    if (!done)
        std::fprintf(stderr, "a search did not finish\n");
    QMetaObject::invokeMethod(tab, "OnGetSearchProgress");
}

long long Local(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0)).toSecsSinceEpoch();
}

QPushButton* Button(QWidget* tab, const QString& text)
{
    for (QPushButton* button : tab->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: passenger_shots <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    const std::unique_ptr<QTemporaryDir> data = toolapp::PrepareEnvironment();
    toolapp::ApplyLook(app);

    Frame* frame = toolapp::StartLoggedIn();
    simctl::SetActivity(false);
    simctl::SetTrafficSearchPace(0);
    simctl::SetCurTime(Local(2026, 4, 10, 9));
    toolapp::ClickModule(frame, PAGE_BTN_PASSENGER);
    auto* page = dynamic_cast<PassengerForm*>(frame->GetPage(TAB_PAGE_PASSENGER));
    if (!page) {
        std::fprintf(stderr, "no people-counting page\n");
        return 1;
    }
    QTest::qWait(600);

    // Realtime: two Lobby channels counted over seven refreshes, four panes playing.
    PassengerReal* real = page->GetRealTab();
    Tick(real->ChannelPanel(), Chn("NVR Lobby", 1));
    Collect(real);
    Tick(real->ChannelPanel(), Chn("NVR Lobby", 2));
    Collect(real);
    for (int i = 1; i <= 6; ++i) {
        simctl::SetCurTime(Local(2026, 4, 10, 9) + i * 1800);
        QMetaObject::invokeMethod(real, "OnSearchTimeout");
        Collect(real);
    }
    LiveVideoManager* grid = real->VideoGrid();
    grid->SetPaneLayout(VIDEO_LAYOUT_4);
    grid->PlayChnList({ Chn("NVR Lobby", 1), Chn("NVR Lobby", 2), Chn("NVR Lobby", 3), Chn("NVR Lobby", 5) });
    QTest::qWait(1200);
    Shot(QStringLiteral("passenger_realtime"));

    // Report: two channels by day over a week, a line chart with a hover note.
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(1);
    PassengerReport* report = page->GetReportTab();
    QTest::qWait(600);
    Tick(report->ChannelPanel(), Chn("NVR Lobby", 1));
    Tick(report->ChannelPanel(), Chn("NVR Lobby", 2));
    QList<CustomDateTimeEdit*> edits = report->findChildren<CustomDateTimeEdit*>();
    if (edits.size() >= 2) {
        edits.at(0)->setDateTime(QDateTime(QDate(2026, 4, 3), QTime(0, 0)));
        edits.at(1)->setDateTime(QDateTime(QDate(2026, 4, 9), QTime(0, 0)));
    }
    if (QPushButton* count = Button(report, QStringLiteral("Count")))
        QTest::mouseClick(count, Qt::LeftButton);
    Collect(report);
    QTest::qWait(300);
    QCustomPlot* chart = report->Chart()->Plot();
    const QPoint at(int(chart->xAxis->coordToPixel(3.0)), int(chart->yAxis->coordToPixel(chart->yAxis->range().upper / 3)));
    QTest::mouseMove(chart, at);
    QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    Shot(QStringLiteral("passenger_report_line"));

    // The same as a bar chart, the note on another unit.
    if (auto* bar = report->findChild<QPushButton*>(QStringLiteral("btnIcon_Bar")))
        QTest::mouseClick(bar, Qt::LeftButton);
    QTest::qWait(300);
    const QPoint barAt(int(chart->xAxis->coordToPixel(5.0)), int(chart->yAxis->coordToPixel(chart->yAxis->range().upper / 4)));
    QTest::mouseMove(chart, barAt);
    QMouseEvent barMove(QEvent::MouseMove, barAt, chart->mapToGlobal(barAt), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &barMove);
    Shot(QStringLiteral("passenger_report_bar"));

    // A slow report by hour behind the progress overlay.
    simctl::SetTrafficSearchPace(4000);
    if (auto* type = report->findChild<QComboBox*>(QStringLiteral("cbx_Formtype")))
        type->setCurrentIndex(type->findData(TRAFFIC_UNIT_HOUR));
    if (QPushButton* count = Button(report, QStringLiteral("Count")))
        QTest::mouseClick(count, Qt::LeftButton);
    QTest::qWait(2300);
    Shot(QStringLiteral("passenger_progress"));

    frame->GetTabWidget()->on_tabbar_closeClicked(TAB_PAGE_PASSENGER);
    toolapp::StopLoggedIn(frame);
    return 0;
}
