#pragma once
// The record query of a wall pane: one channel's recordings of a chosen day
// and source; the operator picks one to play on the wall from its beginning.

#include <QDate>
#include <QMap>

#include "kit/dialog_ex.h"
#include "records_playback.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

class WallQueryRecord : public DialogEx {
    Q_OBJECT

public:
    explicit WallQueryRecord(QWidget* parent = nullptr);

    // The channel; the day view starts again and the selected day is searched.
    void SetChannel(CHN_ID channel);
    // The searched recordings by source and the source; unchanged without a source.
    void GetRecordList(QMap<RECORD_SRC_E, RECORD_LIST>& records, RECORD_SRC_E& src) const;

    CHN_ID GetChannel() const { return m_chn; }
    QTreeWidget* GetList() const { return m_pList; }
    QDateEdit* GetDateEdit() const { return m_pDate; }

    // Read once the dialog was accepted.
    QDate m_selDate;
    N_TIME_T m_nBeginTime = 0;
    RECORD_SRC_E m_nRecordSrc = static_cast<RECORD_SRC_E>(0);

public slots:
    void OnSearch();

private slots:
    void OnPlay();

private:
    CHN_ID m_chn = -1;
    QMap<RECORD_SRC_E, RECORD_LIST> m_records;
    QDateEdit* m_pDate = nullptr;
    QComboBox* m_pSource = nullptr;
    QTreeWidget* m_pList = nullptr;
    QLabel* m_pResult = nullptr;
    QPushButton* m_pPlay = nullptr;
};
