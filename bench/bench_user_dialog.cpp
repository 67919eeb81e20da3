// The user dialog over 1,000 devices with 16 cameras each: choosing the Live
// View row of an Administrator whose list excludes 8,000 cameras (the camera
// tree ticked from the list), and one tick stored back into the list; beside
// the same ticks set on, and read back from, the kit's DevicePanel alone.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

#include "bench_user_common.h"
#include "kit/device_panel.h"
#include "kit/treemodel.h"
#include "user/privilege_model.h"
#include "user/privilege_view.h"
#include "user/user_info.h"

namespace {

// 1,000 devices x 16 = 16,000 cameras; main excludes half of them, 8,000.
constexpr int kDevices = 1000;
constexpr int kChannels = 16;

// These globals are filled in main before RunSpecifiedBenchmarks, and the benchmarks only read
// them.
UserInfo* g_dialog = nullptr;
DevicePanel* g_panel = nullptr;
QList<CHN_ID> g_ticks; // the cameras the exclusion list leaves
// The live-view row's column-2 index, found in main; it stays invalid if no row carries
// PERMISSION_ID_LIVE_VIEW.
QModelIndex g_liveRow;
// The dialog's tree item for the first camera in g_ticks, flipped by BM_DialogStoreTick.
TreeItem* g_toggled = nullptr;

// The site file with the devices, written before the service reads it.
void WriteLargeSite()
{
    // Starting the service, clearing the site and cleaning up leaves a site file on disk, which is
    // read back here and enlarged.
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->StartupService();
    simctl::ClearSite();
    svc->CleanupService();
    const QString path = QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("site.json");
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray devices;
    // Device ids run 1..1000, all in org 1, each with channels numbered 1..16.
    for (int d = 1; d <= kDevices; ++d) {
        QJsonArray channels;
        for (int c = 1; c <= kChannels; ++c) {
            channels.append(QJsonObject { { "number", c }, { "type", 0 },
                { "name", QStringLiteral("Camera %1-%2").arg(d).arg(c) }, { "rights", 0x1807 } });
        }
        devices.append(QJsonObject { { "id", d }, { "orgId", 1 }, { "name", QStringLiteral("NVR %1").arg(d) },
            { "category", 0 }, { "type", 1 }, { "channels", channels } });
    }
    root.insert(QStringLiteral("devices"), devices);
    // Moves the stored next device id to 1,001, past the written ids.
    QJsonObject next = root.value(QStringLiteral("next")).toObject();
    next.insert(QStringLiteral("device"), kDevices + 1);
    root.insert(QStringLiteral("next"), next);
    // The file is rewritten compactly with the enlarged device list, and QFile closes it at scope
    // end.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

void BM_DialogChooseRow(benchmark::State& state)
{
    // Found by object name; each iteration emits the same row switch that the user's click on the
    // Live View row gives.
    auto* view = g_dialog->findChild<PrivilegeView*>(QStringLiteral("oPrivilege"));
    for (auto _ : state)
        emit view->switch_row(g_liveRow);
}

void BM_DialogStoreTick(benchmark::State& state)
{
    TreeModel* model = g_dialog->findChild<DevicePanel*>(QStringLiteral("oCamera"))->GetTreeModel();
    const QModelIndex index = model->FindIndex(g_toggled);
    // Alternates between Unchecked and Checked on one camera, so every iteration changes the
    // stored state. The first write unticks the camera that g_ticks begins with.
    bool on = false;
    for (auto _ : state) {
        model->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        on = !on;
    }
}

void BM_PanelSetChecks(benchmark::State& state)
{
    // Sets the same 8,000 ticks on a standalone panel each iteration, for comparison with choosing
    // the row.
    for (auto _ : state)
        g_panel->SetCheckedChns(g_ticks, TREE_NODE_VIDEO, true);
}

void BM_PanelReadChecks(benchmark::State& state)
{
    QList<CHN_ID> ids;
    for (auto _ : state) {
        // DoNotOptimize keeps the read-back from being optimised away.
        g_panel->GetCheckedChns(ids, false);
        benchmark::DoNotOptimize(ids.size());
    }
}

BENCHMARK(BM_DialogChooseRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelSetChecks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogStoreTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelReadChecks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    // The environment must be prepared before QApplication is built and the service started.
    benchsite::PrepareEnvironment(dir);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Runs before StartupService below, so the service reads the enlarged site.
    WriteLargeSite();

    CServiceManager* svc = CServiceManager::GetInstance();
    svc->StartupService();
    svc->SessionLogin("admin", "Orvane#2026", 0);
    // An Administrator denied live view on the second half of the cameras.
    CUserBean boss;
    boss.userName = "boss";
    boss.userLevel = USER_LEVEL_ADMIN;
    CCommonUtil::Encrypt("Boss#1", boss.password);
    CUserPermissionParam live;
    live.permission = 0;
    // Devices 501..1000 go to the exclusion list and devices 1..500 to g_ticks, 8,000 cameras
    // each.
    for (int d = 1; d <= kDevices; ++d) {
        for (int c = 1; c <= kChannels; ++c) {
            if (d > kDevices / 2)
                live.resourceIds.push_back(CChannelBean::MakeId(d, c));
            else
                g_ticks.append(CChannelBean::MakeId(d, c));
        }
    }
    boss.resourcePermissions[0] = live;
    // A non-zero return means the account was not added; the run stops with exit code 1.
    if (svc->UserAddElement(boss) != 0) {
        std::fprintf(stderr, "cannot add the account\n");
        return 1;
    }
    CUserBean shown;
    // Reads the account back, so the dialog shows what the service stored.
    svc->UserGetElement(boss.userId, shown);
    std::unique_ptr<UserInfo> dialog(new UserInfo(&shown));
    g_dialog = dialog.get();
    for (int row = 0; row < dialog->Model()->rowCount(); ++row) {
        if (dialog->Model()->IdOfRow(row) == PERMISSION_ID_LIVE_VIEW)
            g_liveRow = dialog->Model()->index(row, 2);
    }
    // Switching once before timing fills the camera tree, which the item search below needs.
    emit dialog->findChild<PrivilegeView*>(QStringLiteral("oPrivilege"))->switch_row(g_liveRow);
    QList<TreeItem*> items;
    dialog->findChild<DevicePanel*>(QStringLiteral("oCamera"))->GetTreeModel()->GetChildItems(nullptr, items);
    for (TreeItem* item : items) {
        if (item->bean.nodeType == TREE_NODE_VIDEO && item->bean.Id64() == g_ticks.first())
            g_toggled = item;
    }

    // A separate panel, ticked once before timing, so BM_PanelReadChecks has 8,000 ticks to read.
    std::unique_ptr<DevicePanel> panel(new DevicePanel);
    panel->SetTreeMode(true, false, false, false);
    g_panel = panel.get();
    g_panel->SetCheckedChns(g_ticks, TREE_NODE_VIDEO, true);

    userbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios, %d devices x %d cameras (above 1: the dialog is faster)\n", kDevices, kChannels);
    // Each line prints baseline / dialog; above 1, the dialog is faster.
    reporter.Ratio("BM_DialogChooseRow", "BM_PanelSetChecks");
    reporter.Ratio("BM_DialogStoreTick", "BM_PanelReadChecks");
    // The widgets are destroyed before logout and service cleanup.
    dialog.reset();
    panel.reset();
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
