#pragma once
// One row of the patrol route table: its check box, preset box (re-read from
// the camera whenever it opens), pause edit (5-1800 s) and the cell that holds
// its go-to button. The table owns the widgets; the record only points at them.

#include <QObject>

#include <list>

#include "records_device.h"
#include "svc_types.h"

class CustomEdit;
class PresetCmbInTabWgt;
class QCheckBox;
class QWidget;

class TableRowData : public QObject {
    Q_OBJECT

public:
    static constexpr int kMinPause = 5;
    static constexpr int kMaxPause = 1800;

    TableRowData();

    void SetPresetList(const std::list<CResourceBean>& presets);

    QCheckBox* m_pCheck;
    PresetCmbInTabWgt* m_pPreset;
    CustomEdit* m_pPause;
    QWidget* m_pOperation;
    CHN_ID m_lChnId = -1;

public slots:
    void getPresetList();
};
