/*
 * Tests CustomIconBtn, CustomCheck and CustomCenterCheck. initTestCase writes three solid 24x24
 * PNGs, red for normal, green for hover and blue for disabled, into a temporary folder.
 * ShownColour reads the centre pixel of the button's current icon, so each colour tells which file
 * the button is showing. iconLooks is table driven: each step sends an Enter or Leave event or
 * changes the enabled state, then compares the colour with the expected one for that step. The
 * check-box tests find the children by object name and check their layout, their sizes and how the
 * clicked and toggled signals are forwarded.
 */
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "kit/custom_center_check.h"
#include "kit/custom_check.h"
#include "kit/custom_icon_btn.h"
#include "test_registry.h"

namespace {

// What the button would paint: the colour of the icon's centre.
QColor ShownColour(const CustomIconBtn& btn)
{
    // A null icon gives an invalid QColor, which matches none of the three test colours.
    if (btn.icon().isNull())
        return QColor();
    // Pixel (12, 12) is the centre of the 24x24 pixmap, and the images are filled with one colour
    // anyway.
    const QImage image = btn.icon().pixmap(QSize(24, 24), QIcon::Normal).toImage();
    return image.isNull() ? QColor() : image.pixelColor(12, 12);
}

void SendEvent(QWidget* widget, QEvent::Type type)
{
    // Enter and Leave are sent straight to the widget, so hover changes without any real mouse or
    // shown window.
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestButtonsChecks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void iconLooks_data();
    void iconLooks();
    void setIconsOnDisabledButton();
    void pressKeepsHoverLook();

    void customCheckForm();
    void customCheckSignals();
    void centerCheckChildrenAndSignals();
    void centerCheckStaysCentred();

private:
    QTemporaryDir m_dir;
    QString m_normal, m_hover, m_disabled;
};

void TestButtonsChecks::initTestCase()
{
    QVERIFY(m_dir.isValid());
    auto make = [this](const QString& name, Qt::GlobalColor colour) {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    };
    m_normal = make("normal.png", Qt::red);
    m_hover = make("hover.png", Qt::green);
    m_disabled = make("disabled.png", Qt::blue);
}

// Steps: enter, leave, disable, enable. Colours: red normal, green hover,
// blue disabled; "-" for the icon unchanged since the previous check.
void TestButtonsChecks::iconLooks_data()
{
    QTest::addColumn<bool>("withHover");
    QTest::addColumn<bool>("withDisabled");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("colours");

    const QStringList all{ "enter", "leave", "disable", "enter", "leave", "enable" };
    QTest::newRow("three looks") << true << true << all
                                 << QStringList{ "green", "red", "blue", "blue", "blue", "red" };
    // With an empty hover path, entering keeps the red normal icon, while disabling still shows
    // blue.
    QTest::newRow("no hover look: entering keeps normal")
        << false << true << all << QStringList{ "red", "red", "blue", "blue", "blue", "red" };
    // With an empty disabled path, disabling leaves whatever icon was shown. Leave sets red first,
    // so every later step stays red.
    QTest::newRow("no disabled look: icon left as it was")
        << true << false << all << QStringList{ "green", "red", "red", "red", "red", "red" };
    // Traced: enter shows green, disable keeps green because there is no disabled look, leave
    // while disabled does not switch back, and enable restores red.
    QTest::newRow("disabled while hovered, no disabled look")
        << true << false << QStringList{ "enter", "disable", "leave", "enable" }
        << QStringList{ "green", "green", "green", "red" };
    QTest::newRow("disabled while hovered") << true << true << QStringList{ "enter", "disable", "enable", "enter" }
                                            << QStringList{ "green", "blue", "red", "green" };
}

void TestButtonsChecks::iconLooks()
{
    QFETCH(bool, withHover);
    QFETCH(bool, withDisabled);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, colours);

    CustomIconBtn btn;
    // An empty string stands for a missing look.
    btn.SetIcons(m_normal, withHover ? m_hover : QString(), withDisabled ? m_disabled : QString());
    QCOMPARE(ShownColour(btn), QColor(Qt::red));

    for (int i = 0; i < steps.size(); ++i) {
        const QString& step = steps[i];
        if (step == QLatin1String("enter"))
            SendEvent(&btn, QEvent::Enter);
        else if (step == QLatin1String("leave"))
            SendEvent(&btn, QEvent::Leave);
        else if (step == QLatin1String("disable"))
            btn.setEnabled(false);
        else if (step == QLatin1String("enable"))
            btn.setEnabled(true);
        // Any colour name other than "red" or "green" is read as blue.
        const QColor expected(colours[i] == QLatin1String("red")       ? Qt::red
                                  : colours[i] == QLatin1String("green") ? Qt::green
                                                                         : Qt::blue);
        QCOMPARE(ShownColour(btn), expected);
    }
}

void TestButtonsChecks::setIconsOnDisabledButton()
{
    CustomIconBtn btn;
    // Icons set while the button is disabled, with no disabled look, leave the icon null until the
    // button is enabled, and enabling then shows the normal one.
    btn.setEnabled(false);
    btn.SetIcons(m_normal, m_hover, QString());
    QVERIFY(btn.icon().isNull());
    btn.setEnabled(true);
    QCOMPARE(ShownColour(btn), QColor(Qt::red));
}

void TestButtonsChecks::pressKeepsHoverLook()
{
    CustomIconBtn btn;
    btn.SetIcons(m_normal, m_hover, m_disabled);
    // Gives the button a size, so that mousePress at its default position, the widget centre,
    // lands on it.
    btn.resize(40, 30);
    SendEvent(&btn, QEvent::Enter);
    QSignalSpy clicked(&btn, &QPushButton::clicked);
    QTest::mousePress(&btn, Qt::LeftButton);
    QVERIFY(btn.isDown());
    // The pressed state does not replace the hover look, either while held or after the click is
    // released.
    QCOMPARE(ShownColour(btn), QColor(Qt::green));
    QTest::mouseRelease(&btn, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(ShownColour(btn), QColor(Qt::green));
}

void TestButtonsChecks::customCheckForm()
{
    CustomCheck check;
    QCOMPARE(check.objectName(), QStringLiteral("CustomCheck"));
    auto* box = check.findChild<QCheckBox*>(QStringLiteral("checkBox"));
    auto* label = check.findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(box && label);
    // The inner check box is fixed at 16x16.
    QCOMPARE(box->minimumSize(), QSize(16, 16));
    QCOMPARE(box->maximumSize(), QSize(16, 16));
    auto* layout = qobject_cast<QHBoxLayout*>(check.layout());
    QVERIFY(layout);
    QCOMPARE(layout->indexOf(box), 0);
    QCOMPARE(layout->indexOf(label), 1);

    // The text goes to the label and the check box itself stays without text.
    check.setText(QStringLiteral("Enable"));
    QCOMPARE(label->text(), QStringLiteral("Enable"));
    QCOMPARE(box->text(), QString());
    check.setChecked(true);
    QVERIFY(box->isChecked());
    QVERIFY(check.isChecked());
}

void TestButtonsChecks::customCheckSignals()
{
    CustomCheck check;
    check.resize(80, 31);
    auto* box = check.findChild<QCheckBox*>(QStringLiteral("checkBox"));
    // Both overloads of clicked are watched, since both are expected to fire once per click.
    QSignalSpy clicked(&check, QOverload<>::of(&CustomCheck::clicked));
    QSignalSpy clickedBool(&check, QOverload<bool>::of(&CustomCheck::clicked));
    QSignalSpy toggled(&check, &CustomCheck::toggled);

    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clickedBool.count(), 1);
    // The first click on an unchecked box reports the new state, true.
    QCOMPARE(clickedBool.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.count(), 1);

    // Program changes toggle but do not click.
    check.setChecked(false);
    // setChecked(false) adds one toggle, and clicked stays at 1.
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(clicked.count(), 1);
}

void TestButtonsChecks::centerCheckChildrenAndSignals()
{
    CustomCenterCheck check;
    const QObjectList children = check.children();
    // The test relies on child order, with the layout created first and the check box second.
    QVERIFY(children.size() >= 2);
    QVERIFY(qobject_cast<QHBoxLayout*>(children.at(0)));
    auto* box = qobject_cast<QCheckBox*>(children.at(1));
    QVERIFY(box);
    // Both size hints are forwarded from the inner box.
    QCOMPARE(check.sizeHint(), box->sizeHint());
    QCOMPARE(check.minimumSizeHint(), box->minimumSizeHint());

    QSignalSpy clicked(&check, QOverload<>::of(&CustomCenterCheck::clicked));
    QSignalSpy clickedBool(&check, QOverload<bool>::of(&CustomCenterCheck::clicked));
    QSignalSpy toggled(&check, &CustomCenterCheck::toggled);
    // click() acts as a real click, so clicked and toggled are each expected once.
    box->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clickedBool.count(), 1);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(check.isChecked());

    check.setTristate(true);
    QVERIFY(check.isTristate());
    // A partial state set on the wrapper reaches the inner box once tristate is on.
    check.setCheckState(Qt::PartiallyChecked);
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
}

void TestButtonsChecks::centerCheckStaysCentred()
{
    QTableWidget table(1, 2);
    auto* check = new CustomCenterCheck;
    table.setCellWidget(0, 0, check);
    auto* box = check->findChild<QCheckBox*>();
    table.resize(400, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    // For a narrow and a wide column, the test waits until the cell widget takes the column width,
    // then checks that the box centre is within 1 pixel of the cell centre; the tolerance absorbs
    // rounding when a width is odd.
    for (int width : { 60, 200 }) {
        table.setColumnWidth(0, width);
        QTRY_VERIFY(qAbs(check->width() - width) <= 1);
        const QRect cell = check->rect();
        QVERIFY(qAbs(box->geometry().center().x() - cell.center().x()) <= 1);
    }
}

ORVANE_TEST(TestButtonsChecks);
#include "tst_buttons_checks.moc"
