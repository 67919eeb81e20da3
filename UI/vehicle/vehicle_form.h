#pragma once
// The vehicle module page: the realtime tab, the passing and alarm record
// queries and the watch-list tasks, offered as tabs by the user's permissions
// 24 to 27. No menu opens it: hosts build it by its key. Also the texts of
// the vehicle records' codes, shared by every vehicle page.

#include <QString>

#include "kit/page_form.h"

class VehicleConfigForm;
class VehicleLiveForm;
class VehicleRecordAlarm;
class VehicleRecordPassing;

namespace Ui {
class VehicleForm;
}

constexpr int kVehiclePageKey = 28;

class VehicleForm : public PageForm {
    Q_OBJECT

public:
    explicit VehicleForm(QWidget* parent = nullptr);
    ~VehicleForm() override;

    void InitPage() override;
    void ResetPage() override;

    static QString PlateColorText(int code);
    static QString PlateTypeText(int code);
    static QString VehicleColorText(int code);
    static QString VehicleTypeText(int code);
    static QString CauseText(int code);
    static QString SpeedUnitText(int code);

    VehicleLiveForm* GetLiveForm() const { return m_pLiveForm; }
    VehicleRecordPassing* GetPassingForm() const { return m_pPassingForm; }
    VehicleConfigForm* GetConfigForm() const { return m_pConfigForm; }
    VehicleRecordAlarm* GetAlarmForm() const { return m_pAlarmForm; }

private:
    Ui::VehicleForm* ui;
    VehicleLiveForm* m_pLiveForm = nullptr;
    VehicleRecordPassing* m_pPassingForm = nullptr;
    VehicleConfigForm* m_pConfigForm = nullptr;
    VehicleRecordAlarm* m_pAlarmForm = nullptr;
};
