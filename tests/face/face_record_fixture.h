#pragma once
// Stored face records for the record page and export tests: a site that keeps
// only the records a test stores, records of chosen times, cameras, members
// and pictures, and the pages' controls by their style sheet names.

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "face_test_util.h"
#include "kit/face_show_pictrue_wdt.h"
#include "kit/pic_table_widget.h"
#include "kit/waitingdlg.h"

namespace facerec {

// Demo site, admin logged in, no generated records.
inline void FreshRecords()
{
    facetest::FreshSite();
    QVERIFY(facetest::LoginAdmin());
    simctl::SetFaceRecordDays(0);
}

inline int Now()
{
    return static_cast<int>(QDateTime::currentSecsSinceEpoch());
}

// Today, `back` seconds before `now` (never before midnight). A run of
// records takes one `now`: the clock may tick between two of them.
inline int Today(int back, int now)
{
    const int midnight = static_cast<int>(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
    return qMax(midnight, now - back);
}

inline int Today(int back)
{
    return Today(back, Now());
}

inline CFaceAlarmLogInfo Record(int time, const std::string& camera, int libType = FACE_LIB_BLACK)
{
    CFaceAlarmLogInfo r;
    r.time = time;
    r.cameraName = camera;
    r.libType = libType;
    r.similarity = 91;
    r.snapPicture = facepics::Encoded(400, 200, "JPG");
    r.snapFileName = "scene.jpg";
    r.facePicture = facepics::Encoded(40, 50, "JPG");
    r.faceFileName = "face.jpg";
    r.faceLeft = 2500;
    r.faceTop = 2500;
    r.faceRight = 7500;
    r.faceBottom = 7500;
    r.member.id = 5;
    r.member.name = "Member";
    r.member.gender = 1;
    r.member.birthDate = "1985/3/7";
    r.member.idNumber = "ID-1";
    r.member.photoData = facepics::Encoded(60, 80, "JPG", Qt::yellow);
    r.member.photoFileName = "photo.jpg";
    return r;
}

// Stores `count` records of the camera, the newest `back` seconds ago, one a
// second older each; their ids, newest first.
inline QList<long long> StoreRun(int count, const std::string& camera, int type, int libType = FACE_LIB_BLACK,
    int back = 10)
{
    QList<long long> ids;
    const int now = Now();
    for (int i = 0; i < count; ++i)
        ids.prepend(simctl::StoreFaceRecord(Record(Today(back + count - 1 - i, now), camera, libType), type));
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

inline QList<qint64> TileIds(QWidget* page)
{
    QList<qint64> ids;
    auto* table = Find<PicTableWidget>(page, "tableWidget");
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (FaceShowPictrueWdt* tile = table->TileAt(row, column))
                ids << tile->GetItemId();
        }
    }
    return ids;
}

// Clicks the button and waits for the search it starts, which counts on a
// thread of its own.
inline void Search(QWidget* page, const char* button = "btnFirst")
{
    QTest::mouseClick(Button(page, button), Qt::LeftButton);
    auto* waiting = qobject_cast<WaitTaskWidget*>(page);
    QVERIFY(waiting);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting->IsBusy(), 30000);
}

inline void ClickTile(QWidget* page, qint64 id)
{
    auto* table = Find<PicTableWidget>(page, "tableWidget");
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            FaceShowPictrueWdt* tile = table->TileAt(row, column);
            if (tile && tile->GetItemId() == id) {
                table->setCurrentCell(row, column);
                table->OnCellClicked(row, column);
                return;
            }
        }
    }
    QFAIL("no tile with the id");
}

inline void TypePage(QWidget* page, const QString& text)
{
    auto* box = Find<QLineEdit>(page, "pageEdit");
    box->setText(text);
    QMetaObject::invokeMethod(box, "editingFinished");
}

} // namespace facerec
