/*
 * Builds the vehicle module page and registers it at static initialisation under kVehiclePageKey.
 * The constructor creates all four tab pages at once. InitPage removes every tab, then adds back
 * and resets only the pages the session's permissions allow, hiding the rest. The static text
 * functions map record codes to translated labels, and plate and vehicle colours share one table.
 */
#include "vehicle/vehicle_form.h"

#include <functional>

#include <QCoreApplication>

#include "kit/page_registry.h"
#include "service_manager.h"
#include "ui_vehicle_form.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_record_alarm.h"
#include "vehicle/vehicle_record_passing.h"

namespace {

// These ids are queried in the same order as the tabs array in InitPage, so granted[i] pairs with
// tabs[i].
constexpr int kPermissionRealtime = 24;
constexpr int kPermissionPassing = 25;
constexpr int kPermissionTasks = 26;
constexpr int kPermissionAlarms = 27;

PageInfo VehiclePage()
{
    PageInfo info;
    info.key = kVehiclePageKey;
    // A lambda, so the title is translated when it is asked for and not while the registrar is
    // built during static initialisation.
    info.title = [] { return QCoreApplication::translate("VehicleForm", "Vehicle Recognition"); };
    info.create = PageFactory<VehicleForm>();
    return info;
}

const PageRegistrar kVehicle(VehiclePage());

// Codes 0 to 12 are named; any other value, negative ones included, gives "Other".
QString ColourText(int code)
{
    switch (code) {
    case 0: return VehicleForm::tr("Black");
    case 1: return VehicleForm::tr("White");
    case 2: return VehicleForm::tr("Gray");
    case 3: return VehicleForm::tr("Red");
    case 4: return VehicleForm::tr("Blue");
    case 5: return VehicleForm::tr("Yellow");
    case 6: return VehicleForm::tr("Orange");
    case 7: return VehicleForm::tr("Brown");
    case 8: return VehicleForm::tr("Green");
    case 9: return VehicleForm::tr("Purple");
    case 10: return VehicleForm::tr("Cyan");
    case 11: return VehicleForm::tr("Pink");
    case 12: return VehicleForm::tr("Transparent");
    default: return VehicleForm::tr("Other");
    }
}

} // namespace

VehicleForm::VehicleForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::VehicleForm)
{
    ui->setupUi(this);
    // The realtime tab starts its panes and its events whether or not it is offered.
    m_pLiveForm = new VehicleLiveForm(ui->tabWidget);
    // The pages are parented to the tab widget but not added to it; only InitPage adds them, by
    // permission.
    m_pPassingForm = new VehicleRecordPassing(ui->tabWidget);
    m_pConfigForm = new VehicleConfigForm(ui->tabWidget);
    m_pAlarmForm = new VehicleRecordAlarm(ui->tabWidget);
}

VehicleForm::~VehicleForm()
{
    // The pages are deleted before ui, whose tab widget they were created under.
    delete m_pLiveForm;
    delete m_pPassingForm;
    delete m_pConfigForm;
    delete m_pAlarmForm;
    delete ui;
}

void VehicleForm::InitPage()
{
    // Clearing first means a repeated InitPage never adds a page twice and drops tabs whose
    // permission is gone.
    while (ui->tabWidget->count() > 0)
        ui->tabWidget->removeTab(0);
    CServiceManager* svc = CServiceManager::GetInstance();
    // Any non-zero answer counts as granted.
    const bool granted[] = { svc->SessionQueryUserPermission(kPermissionRealtime) != 0,
        svc->SessionQueryUserPermission(kPermissionPassing) != 0,
        svc->SessionQueryUserPermission(kPermissionTasks) != 0,
        svc->SessionQueryUserPermission(kPermissionAlarms) != 0 };
    struct Tab {
        QWidget* page;
        std::function<void()> reset;
        QString title;
    };
    const Tab tabs[] = { { m_pLiveForm, [this] { m_pLiveForm->ResetForm(); }, tr("Realtime Monitoring") },
        { m_pPassingForm, [this] { m_pPassingForm->ResetQuery(); }, tr("Pass-Thru Records") },
        { m_pConfigForm, [this] { m_pConfigForm->ResetForm(); }, tr("Vehicle Monitoring") },
        { m_pAlarmForm, [this] { m_pAlarmForm->ResetQuery(); }, tr("Alarm Records") } };
    for (int i = 0; i < 4; ++i) {
        if (!granted[i]) {
            // A page left out is not reset, and it is hidden because it stays a child of the tab
            // widget.
            tabs[i].page->hide();
            continue;
        }
        tabs[i].page->show();
        // Each page is reset before it becomes a tab, so it opens with fresh content.
        tabs[i].reset();
        ui->tabWidget->addTab(tabs[i].page, tabs[i].title);
    }
    // Index 0 is the first granted tab; with none granted there is nothing to select.
    ui->tabWidget->setCurrentIndex(0);
}

void VehicleForm::ResetPage()
{
    // Only the realtime tab has anything to close when the page is reset.
    m_pLiveForm->ClosePage();
}

QString VehicleForm::PlateColorText(int code)
{
    return ColourText(code);
}

QString VehicleForm::VehicleColorText(int code)
{
    return ColourText(code);
}

QString VehicleForm::PlateTypeText(int code)
{
    // Codes 4, 5, 10, 11 and 22, and any value out of range, give "Other".
    switch (code) {
    case 0: return tr("Large Vehicle");
    case 1: return tr("Small Vehicle");
    case 2: return tr("Embassy Vehicle");
    case 3: return tr("Consulate Vehicle");
    case 6: return tr("Common Motorcycle");
    case 7: return tr("Light Motorcycle");
    case 8: return tr("Embassy Motorcycle");
    case 9: return tr("Consulate Motorcycle");
    case 12: return tr("Low Speed Vehicle");
    case 13: return tr("Tractor");
    case 14: return tr("Trailer");
    case 15: return tr("Coach Vehicle");
    case 16: return tr("Coach Motorcycle");
    case 17: return tr("Temporary Entry Vehicle");
    case 18: return tr("Temporary Entry Motorcycle");
    case 19: return tr("Temporary Vehicle");
    case 20: return tr("Police Vehicle");
    case 21: return tr("Police Motorcycle");
    case 23: return tr("Border Crossing Vehicle (Hong Kong)");
    case 24: return tr("Border Crossing Vehicle (Macau)");
    case 25: return tr("Armed Police");
    case 26: return tr("Military");
    default: return tr("Other");
    }
}

QString VehicleForm::VehicleTypeText(int code)
{
    // Only 0 and 1 are named; every other code gives "Other".
    switch (code) {
    case 0: return tr("Tricycle");
    case 1: return tr("Bus");
    default: return tr("Other");
    }
}

// An unknown code gives an empty string, so its cell or label stays blank.
QString VehicleForm::CauseText(int code)
{
    switch (code) {
    case 0: return tr("Robbed Vehicle");
    case 1: return tr("Stolen Vehicle");
    case 2: return tr("Suspect Vehicle");
    case 3: return tr("Traffic Violation");
    case 4: return tr("Emergency Control");
    case 5: return tr("ALL");
    default: return QString();
    }
}

// An unknown unit gives an empty suffix, so SpeedText shows the bare number.
QString VehicleForm::SpeedUnitText(int code)
{
    switch (code) {
    case 0: return tr("km/h");
    case 1: return tr("mph");
    default: return QString();
    }
}

#include "moc_vehicle_form.cpp"
