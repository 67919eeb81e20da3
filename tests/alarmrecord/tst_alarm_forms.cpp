// The alarm pages' Designer forms. A slot named on_<object>_<signal> is
// connected by the form; connected once more by hand it would run twice per
// click, which each case here would see (a toggle back, a second message, a
// second result). The style sheet's rules for the forms find their widgets.
#include <QtTest>

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "alarm_test_util.h"
#include "alarmrecord/alarm_level_check.h"
#include "alarmrecord/alarm_record_confirm_dlg.h"
#include "alarmrecord/alarm_record_form.h"
#include "alarmrecord/alarm_record_history.h"
#include "alarmrecord/alarm_record_history_detail_info_dlg.h"
#include "alarmrecord/alarm_record_latest.h"
#include "alarmrecord/alarm_record_link_action.h"
#include "alarmrecord/alarm_record_link_picture.h"
#include "alarmrecord/alarm_record_link_picture_ctrl.h"
#include "alarmrecord/alarm_record_link_picture_panel.h"
#include "alarmrecord/alarm_sub_type.h"
#include "alarmrecord/alarm_sub_type_model.h"
#include "alarmrecord/alarm_view_widget.h"
#include "kit/treemodel.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/play_ctrl_layout.h"

using namespace alarmtest;

namespace {

// findChild searches all descendants by object name; a missing button returns nullptr, with a
// warning naming the name and the form's class, so the warning shows which form lacks the button
// before the click.
QPushButton* Button(QWidget* form, const char* name)
{
    auto* button = form->findChild<QPushButton*>(QLatin1String(name));
    if (!button)
        qWarning("no button %s in %s", name, form->metaObject()->className());
    return button;
}

// Counts the close events a widget gets.
class CloseCounter : public QObject {
public:
    // The number of Close events seen so far.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        // Returning false lets every close go on, so the dialog behaves as it would without the
        // counter.
        return false;
    }
};

using FormFactory = std::function<QWidget*()>;

// Every form of the folder, as its users build it.
QMap<QString, FormFactory> Forms()
{
    // The keys are the forms' class names, used to build a form by name and to match the style
    // sheet's selectors, so each key must match its class exactly. Each factory returns a new
    // widget with no parent, which the caller owns.
    return {
        { QStringLiteral("AlarmRecordForm"), [] { return new AlarmRecordForm; } },
        { QStringLiteral("AlarmRecordLatest"), [] { return new AlarmRecordLatest; } },
        { QStringLiteral("AlarmRecordHistory"), [] { return new AlarmRecordHistory; } },
        { QStringLiteral("AlarmRecordConfirmDlg"), [] { return new AlarmRecordConfirmDlg; } },
        { QStringLiteral("ALarmRecordHistoryDetailInfoDlg"), [] { return new ALarmRecordHistoryDetailInfoDlg(CAlarmBean()); } },
        { QStringLiteral("AlarmSubType"), [] { return new AlarmSubType; } },
        { QStringLiteral("AlarmLevelCheck"), [] { return new AlarmLevelCheck(0); } },
        { QStringLiteral("AlarmRecordLinkAction"), [] { return new AlarmRecordLinkAction; } },
        { QStringLiteral("AlarmRecordLinkPicture"), [] { return new AlarmRecordLinkPicture; } },
        { QStringLiteral("AlarmRecordLinkPicturePanel"), [] { return new AlarmRecordLinkPicturePanel; } },
        { QStringLiteral("AlarmRecordLinkPictureCtrl"), [] { return new AlarmRecordLinkPictureCtrl; } },
        { QStringLiteral("AlarmViewWidget"), [] { return new AlarmViewWidget(5); } },
    };
}

} // namespace

// Builds real forms against a freshly reset demo site with a logged-in user. Each case clicks a
// Designer-connected button and checks that its effect happens exactly once.
class TstAlarmForms : public QObject {
    Q_OBJECT

private slots:
    // A failed reset or login fails the case before any form is built.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndCase(); }

    void dividerTogglesOnce_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("latest alarms") << "AlarmRecordLatest";
        QTest::newRow("history") << "AlarmRecordHistory";
    }
    // A second connection would toggle the divider back within the same click, so the panel would
    // not change.
    void dividerTogglesOnce()
    {
        QFETCH(QString, tab);
        // An unknown name gives an empty std::function, and calling it throws.
        const std::unique_ptr<QWidget> form(Forms().value(tab)());
        form->show();
        auto* link = form->findChild<QFrame*>(QStringLiteral("frmLink"));
        QPushButton* divider = Button(form.get(), "btnRightPanelCtrlLight");
        QVERIFY(link && divider);
        // The link panel starts hidden; the first click shows it and unchecks the divider, and the
        // second reverses both.
        QVERIFY(link->isHidden());
        QTest::mouseClick(divider, Qt::LeftButton);
        QVERIFY(!link->isHidden());
        QVERIFY(!divider->isChecked());
        QTest::mouseClick(divider, Qt::LeftButton);
        QVERIFY(link->isHidden());
        QVERIFY(divider->isChecked());
    }

    // The alarm picture tab joins its area when the area is first shown (the
    // alarm pages keep the area hidden); shown again and again, it is the one
    // tab.
    void pictureTabJoinsWhenTheAreaShows()
    {
        AlarmRecordLinkAction area;
        AlarmRecordLinkPicture* picture = area.GetPictureTab();
        auto* tabs = area.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QVERIFY(tabs && picture);
        // Before the area is first shown, the tab widget is empty.
        QCOMPARE(tabs->count(), 0);
        // Showing the area twice checks that a second show does not add the picture tab again.
        for (int shown = 0; shown < 2; ++shown) {
            area.show();
            QVERIFY(QTest::qWaitForWindowExposed(&area));
            QCOMPARE(tabs->count(), 1);
            QCOMPARE(tabs->widget(0), picture);
            QCOMPARE(tabs->tabText(0), QStringLiteral("Image"));
            QVERIFY(picture->isVisible());
            QVERIFY(picture->width() > 0 && picture->height() > 0);
            area.hide();
        }
    }

    void acknowledgeButtonsAnswerOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("accepted");
        QTest::newRow("OK") << "btnOk" << 1;
        QTest::newRow("Cancel") << "btnCancel" << 0;
    }
    void acknowledgeButtonsAnswerOnce()
    {
        QFETCH(QString, button);
        QFETCH(int, accepted);
        PopupLog popups;
        // A real alarm gives the dialog an id to acknowledge; SetAlarmIds must accept it.
        const long long id = simctl::RaiseAlarmOn(FirstChannel(), ALARM_TYPE_MOTION_START, 1);
        AlarmRecordConfirmDlg dlg;
        QVERIFY(dlg.SetAlarmIds({ id }));
        QSignalSpy acceptedSpy(&dlg, &QDialog::accepted);
        QSignalSpy rejectedSpy(&dlg, &QDialog::rejected);
        QSignalSpy removed(&dlg, &AlarmRecordConfirmDlg::removeData_sig);
        dlg.show();
        QTest::mouseClick(Button(&dlg, qPrintable(button)), Qt::LeftButton);
        // OK gives one accepted signal and one removeData_sig; Cancel gives one rejected. No popup
        // appears either way.
        QCOMPARE(acceptedSpy.size(), accepted);
        QCOMPARE(removed.size(), accepted);
        QCOMPARE(rejectedSpy.size(), 1 - accepted);
        QCOMPARE(popups.Count(), 0);
    }

    void detailsCloseOnce()
    {
        ALarmRecordHistoryDetailInfoDlg dlg { CAlarmBean() };
        CloseCounter closes;
        // The counter is installed before the dialog is shown, so every close after that is
        // counted.
        dlg.installEventFilter(&closes);
        dlg.show();
        QTest::mouseClick(Button(&dlg, "btnOk"), Qt::LeftButton);
        // A doubled slot would show up as two Close events for one click.
        QCOMPARE(closes.count, 1);
        QVERIFY(!dlg.isVisible());
    }

    void subTypeMovesOnce()
    {
        std::list<long long> ids;
        CServiceManager::GetInstance()->AlarmGetSubTypeList(ids);
        // The case needs at least one sub-type from the service to move.
        QVERIFY(!ids.empty());
        PopupLog popups;
        AlarmSubType picker;
        picker.show();
        // One ticked in the tree goes over; a second run would find nothing ticked.
        picker.GetTreeModel()->SetCheckedIds({ ids.front() }, TREE_NODE_ALARM_TYPE);
        QTest::mouseClick(Button(&picker, "btnStep1"), Qt::LeftButton);
        QList<qint64> chosen;
        picker.GetSelectedSubTypes(chosen);
        QCOMPARE(chosen, (QList<qint64> { ids.front() }));
        // ... and back.
        picker.GetTableModel()->checkedIds = { ids.front() };
        // With the table entry ticked, one Del click moves it back and leaves the chosen list
        // empty.
        QTest::mouseClick(Button(&picker, "IconToolBtn_Del"), Qt::LeftButton);
        picker.GetSelectedSubTypes(chosen);
        QVERIFY(chosen.isEmpty());
        QCOMPARE(popups.Count(), 0);
    }

    void subTypeAnswersOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("accepted");
        QTest::newRow("OK") << "btnOk" << 1;
        QTest::newRow("Cancel") << "btnCancel" << 0;
    }
    // A doubled connection would give two accept or reject signals for one click.
    void subTypeAnswersOnce()
    {
        QFETCH(QString, button);
        QFETCH(int, accepted);
        AlarmSubType picker;
        QSignalSpy acceptedSpy(&picker, &QDialog::accepted);
        QSignalSpy rejectedSpy(&picker, &QDialog::rejected);
        picker.show();
        QTest::mouseClick(Button(&picker, qPrintable(button)), Qt::LeftButton);
        QCOMPARE(acceptedSpy.size(), accepted);
        QCOMPARE(rejectedSpy.size(), 1 - accepted);
    }

    void fullScreenCellBrowsesOneAtATime()
    {
        AlarmRecordLinkPicture tab;
        tab.openPictureSlot(FirstChannel(), 1000, ALARM_TYPE_MOTION_START);
        // At least three pictures are needed, so that two Next clicks stay in range.
        QVERIFY(tab.GetPictures().size() >= 3);
        AlarmRecordLinkPicturePanel* cell = tab.GetCell(0);
        cell->OnFullScreen();
        QVERIFY(cell->IsFullScreen());
        QTest::mouseClick(Button(cell, "btnNextPicture"), Qt::LeftButton);
        // One click moves one picture, from 0 to 1; a doubled slot would land on 2.
        QCOMPARE(cell->GetCurIndex(), 1);
        QTest::mouseClick(Button(cell, "btnNextPicture"), Qt::LeftButton);
        QTest::mouseClick(Button(cell, "btnPrevPicture"), Qt::LeftButton);
        // Next takes 1 to 2 and Prev takes it back to 1; a doubled slot would move two steps each
        // time.
        QCOMPARE(cell->GetCurIndex(), 1);
        cell->OnFullScreen();
        QVERIFY(!cell->IsFullScreen());
    }

    void popUpButtonsActOnce()
    {
        PopupLog popups;
        AlarmViewWidget view(5);
        view.Reset();
        view.show();
        const long long chn = FirstChannel();
        CAlarmBean alarm = Alarm(0, "2001-03-01 08:00:00");
        alarm.alarmId = 1LL << 36;
        alarm.sourceId = chn;
        // The alarm is handed over the way the service reports it, with no linked actions, and is
        // then shown by OnRefresh.
        ReportLinked(view, alarm, {});
        view.OnRefresh();
        // The spies are made after the report, so they count only signals caused by the clicks
        // below.
        QSignalSpy located(&view, &AlarmViewWidget::locate_chn_on_map);
        QSignalSpy records(&view, &AlarmViewWidget::show_alarm_record);

        // Toggles: the layout picker and full screen come and go with one click each.
        auto* picker = view.findChild<PlayCtrlLayout*>();
        QVERIFY(picker);
        // Each pair of clicks must open and then close the picker; a doubled slot would leave it
        // unchanged after one click.
        QTest::mouseClick(Button(&view, "btnLayout"), Qt::LeftButton);
        QVERIFY(picker->isVisible());
        QTest::mouseClick(Button(&view, "btnLayout"), Qt::LeftButton);
        QVERIFY(!picker->isVisible());
        QTest::mouseClick(Button(&view, "btnFullScreen"), Qt::LeftButton);
        QVERIFY(view.m_bFullScreen);
        QTest::mouseClick(Button(&view, "btnFullScreen"), Qt::LeftButton);
        QVERIFY(!view.m_bFullScreen);

        // One click must emit locate_chn_on_map once, with the alarm's channel as its first
        // argument.
        QTest::mouseClick(Button(&view, "btnGotoMap"), Qt::LeftButton);
        QCOMPARE(located.size(), 1);
        QCOMPARE(located.first().first().toLongLong(), chn);
        QTest::mouseClick(Button(&view, "btnGotoRecord"), Qt::LeftButton);
        QCOMPARE(records.size(), 1);
        QCOMPARE(popups.Count(), 0);
    }

    // Each rule the style sheet scopes to a form's class ("Class Type#name")
    // finds a widget of that type and name in the form.
    void styleRulesFindTheirWidgets_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        // The sheet is read from a res folder beside the test executable; if it cannot be opened,
        // the data function fails.
        QFile qss(QCoreApplication::applicationDirPath() + QStringLiteral("/res/style_orvane.qss"));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(qss.readAll()).remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
            QRegularExpression::DotMatchesEverythingOption));
        const QStringList forms = Forms().keys();
        // Captures the form class, the widget type and the object name from selectors like
        // "AlarmRecordLatest QPushButton#btnRightPanelCtrlLight" that start a line or follow a
        // comma, '}' or whitespace. The class and type may contain letters only.
        const QRegularExpression selector(QStringLiteral("(?:^|[,}\\s])([A-Za-z]+)\\s+([A-Za-z]+)#([A-Za-z0-9_]+)"));
        QSet<QString> seen;
        for (auto it = selector.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Rules for classes outside Forms() are skipped.
            if (!forms.contains(m.captured(1)))
                continue;
            const QString row = m.captured(1) + QLatin1Char(' ') + m.captured(2) + QLatin1Char('#') + m.captured(3);
            // A selector repeated in several rules becomes a single row.
            if (seen.contains(row))
                continue;
            seen.insert(row);
            QTest::newRow(qPrintable(row)) << m.captured(1) << m.captured(2) << m.captured(3);
        }
        // An empty set means nothing matched, which would make the test pass without checking
        // anything.
        QVERIFY(!seen.isEmpty());
    }
    void styleRulesFindTheirWidgets()
    {
        QFETCH(QString, form);
        QFETCH(QString, type);
        QFETCH(QString, name);
        const std::unique_ptr<QWidget> widget(Forms().value(form)());
        bool found = false;
        // findChildren searches recursively by name; inherits() also accepts subclasses of the
        // named type.
        for (QWidget* child : widget->findChildren<QWidget*>(name))
            found = found || child->inherits(qPrintable(type));
        QVERIFY2(found, qPrintable(QStringLiteral("%1 has no %2 named %3").arg(form, type, name)));
    }
};

// Registers the class with the runner from test_registry.h.
ORVANE_TEST(TstAlarmForms);
#include "tst_alarm_forms.moc"
