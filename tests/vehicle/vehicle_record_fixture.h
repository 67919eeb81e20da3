#pragma once
// Stored vehicle records for the record page and export tests: a site that
// keeps only the records a test stores (no generated ones), records of
// chosen times, cameras, plates, codes and pictures, and the pages'
// controls by their style sheet names.

#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

#include "kit/waitingdlg.h"
#include "vehicle_test_util.h"

namespace vehiclerec {

// Demo site, admin logged in, no generated records.
inline void FreshRecords()
{
    vehicletest::FreshSite();
    QVERIFY(vehicletest::LoginAdmin());
    simctl::SetVehiclesPerDay(0);
}

// Today, `back` seconds before noon: apart whatever the hour (stored records
// may lie ahead of now; the pages search today by default).
// Today, `back` seconds before noon or before now, whichever is earlier
// (never before midnight): a record is never dated after the search that finds it.
// A run of records takes one `now`: the clock may tick between two of them.
inline int Today(int back, qint64 now)
{
    const qint64 midnight = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 noon = QDateTime(QDate::currentDate(), QTime(12, 0)).toSecsSinceEpoch();
    return static_cast<int>(std::max(midnight, std::min(noon, now) - back));
}

inline int Today(int back)
{
    return Today(back, QDateTime::currentSecsSinceEpoch());
}

// A record of today; `flag` 1 passing, 3 a watch-list alarm.
inline CVehicleRecordLogInfo Record(const std::string& plate, int flag = 1, const std::string& camera = "Plate Gate")
{
    CVehicleRecordLogInfo r = vehicletest::Record(0, flag, plate);
    r.nSnapTime = Today(60);
    r.strChnName = camera;
    r.baBigPic = facepics::Jpeg(640, 360);
    r.strBigPicName = "scene.jpg";
    return r;
}

inline long long Store(const CVehicleRecordLogInfo& record)
{
    return simctl::KeepVehicleRecord(record);
}

// Stores `count` records of the camera, the newest `back` seconds ago, one a
// second older each; their ids, newest first.
inline QList<long long> StoreRun(int count, const std::string& camera, int flag = 1, int back = 10)
{
    QList<long long> ids;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        CVehicleRecordLogInfo r = Record("B" + std::to_string(10000 + i), flag, camera);
        r.nSnapTime = Today(back + count - 1 - i, now);
        ids.prepend(Store(r));
    }
    return ids;
}

template <class T> T* Find(QWidget* page, const char* name)
{
    return page->findChild<T*>(QLatin1String(name));
}

inline QPushButton* Button(QWidget* page, const char* name)
{
    return Find<QPushButton>(page, name);
}

inline QString Text(QWidget* page, const char* label)
{
    return Find<QLabel>(page, label)->text();
}

// The value beside a caption of a detail view's grid.
inline QString Value(QWidget* view, const QString& caption)
{
    for (QGridLayout* grid : view->findChildren<QGridLayout*>()) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem* c = grid->itemAtPosition(row, 0);
            QLayoutItem* v = grid->itemAtPosition(row, 1);
            auto* captionLabel = c ? qobject_cast<QLabel*>(c->widget()) : nullptr;
            auto* valueLabel = v ? qobject_cast<QLabel*>(v->widget()) : nullptr;
            if (captionLabel && valueLabel && captionLabel->text() == caption)
                return valueLabel->text();
        }
    }
    return QStringLiteral("<no caption %1>").arg(caption);
}

inline QTableWidget* Table(QWidget* page)
{
    return Find<QTableWidget>(page, "tableWidget");
}

// The record ids of the rows, in order.
inline QList<long long> RowIds(QWidget* page)
{
    QList<long long> ids;
    QTableWidget* table = Table(page);
    for (int row = 0; row < table->rowCount(); ++row)
        ids << table->item(row, 1)->data(Qt::UserRole).toLongLong();
    return ids;
}

inline QStringList Column(QWidget* page, int column)
{
    QStringList texts;
    QTableWidget* table = Table(page);
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// Clicks the search button and waits for the search, which counts on a
// thread of its own.
inline void Search(QWidget* page)
{
    QTest::mouseClick(Button(page, "btnFirst"), Qt::LeftButton);
    auto* waiting = qobject_cast<WaitTaskWidget*>(page);
    QVERIFY(waiting);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting->IsBusy(), 30000);
}

inline void TypePage(QWidget* page, const QString& text)
{
    auto* box = Find<QLineEdit>(page, "pageEdit");
    box->setText(text);
    QMetaObject::invokeMethod(box, "editingFinished");
}

// Chooses the entry whose item data is `code`.
inline void Choose(QWidget* page, const char* box, int code)
{
    auto* combo = Find<QComboBox>(page, box);
    const int index = combo->findData(code);
    QVERIFY2(index >= 0, box);
    combo->setCurrentIndex(index);
}

} // namespace vehiclerec
