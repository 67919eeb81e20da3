/*
 * Exercises IpAddress, a four-part IPv4 entry made of IpPartLineEdit children found by the object
 * name CustomEdit. SetText, SetSectionText and GetText are checked for what they accept and show;
 * IsValidHostIp, IsValidMask and ToULongIp for the values they derive; and typed keys, periods,
 * Backspace and pasted text for how they fill the parts and move focus between them. Tests that
 * type or paste use the IpWindow fixture, because key events and focus moves need an active
 * top-level window.
 */
#include <QClipboard>
#include <QtTest>

#include "controls_test_util.h"
#include "kit/ip_address.h"
#include "kit/ip_part_line_edit.h"
#include "test_registry.h"

using controlstest::TypeText;

namespace {

// The tests take index 0 as the first octet and 3 as the last, relying on the order findChildren
// returns the parts in.
QList<IpPartLineEdit*> Parts(IpAddress* ip)
{
    return ip->findChildren<IpPartLineEdit*>(QStringLiteral("CustomEdit"));
}

// Gives each part's raw text, so unlike GetText, which shows empty parts as 0, it can tell an
// empty part from a typed 0.
QStringList PartTexts(IpAddress* ip)
{
    QStringList out;
    for (IpPartLineEdit* part : Parts(ip))
        out << part->text();
    return out;
}

// Members are built in declaration order: the window first, then the address as its child, owned
// and deleted by the window, then the part list read from it; reordering them would use a member
// before it exists.
struct IpWindow {
    QWidget window;
    IpAddress* ip = new IpAddress(&window);
    QList<IpPartLineEdit*> parts = Parts(ip);
    // Waits for activation, not just exposure, since focus and key events reach only the active
    // window; callers QVERIFY the result.
    bool Show()
    {
        window.resize(300, 40);
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
    // Reports whether focus really arrived, which it does not while the window is inactive.
    bool Focus(int index)
    {
        parts[index]->setFocus(Qt::MouseFocusReason);
        return parts[index]->hasFocus();
    }
};

} // namespace

class TestIpAddress : public QObject {
    Q_OBJECT
private slots:
    void form();
    void setText_data();
    void setText();
    void setSectionText_data();
    void setSectionText();
    void isValidHostIp_data();
    void isValidHostIp();
    void isValidMask_data();
    void isValidMask();
    void toULongIp_data();
    void toULongIp();
    void uLongToIpString();
    void typingFirstDigitSignals();
    void typingIntoAPart_data();
    void typingIntoAPart();
    void periodJumpsToNextPart();
    void periodInLastPartStays();
    void backspaceInEmptyPartGoesBack();
    void completeOctetMovesOn();
    void pasteWholeAddress();
    void pasteNonAddressIsFiltered();
    void setEnabledReachesParts();
};

// Four frameless parts of at most three characters each; with all of them empty, GetText gives
// 0.0.0.0.
void TestIpAddress::form()
{
    IpAddress ip;
    const QList<IpPartLineEdit*> parts = Parts(&ip);
    QCOMPARE(parts.size(), 4);
    QVERIFY(ip.findChild<QFrame*>(QStringLiteral("IPEdit")));
    for (IpPartLineEdit* part : parts) {
        QCOMPARE(part->placeholderText(), QStringLiteral("0"));
        QCOMPARE(part->maxLength(), 3);
        QVERIFY(!part->hasFrame());
    }
    QCOMPARE(ip.GetText(), QStringLiteral("0.0.0.0"));
}

void TestIpAddress::setText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("got");

    const QStringList empty{ "", "", "", "" };
    QTest::newRow("plain") << "192.168.1.10" << QStringList{ "192", "168", "1", "10" } << "192.168.1.10";
    QTest::newRow("leading zeros kept") << "192.168.001.010" << QStringList{ "192", "168", "001", "010" }
                                        << "192.168.001.010";
    QTest::newRow("00 and 000") << "10.00.000.1" << QStringList{ "10", "00", "000", "1" } << "10.00.000.1";
    QTest::newRow("extremes") << "255.255.255.255" << QStringList{ "255", "255", "255", "255" }
                              << "255.255.255.255";
    // A malformed string is refused as a whole: wrong part count, an octet above 255, four digits,
    // spaces, a trailing dot, an empty part or a sign.
    QTest::newRow("three parts") << "192.168.1" << empty << "0.0.0.0";
    QTest::newRow("octet above 255") << "192.168.1.256" << empty << "0.0.0.0";
    QTest::newRow("four digits") << "192.168.1.0010" << empty << "0.0.0.0";
    QTest::newRow("leading space") << " 192.168.1.10" << empty << "0.0.0.0";
    QTest::newRow("trailing dot") << "192.168.1.10." << empty << "0.0.0.0";
    QTest::newRow("empty part") << "192..1.10" << empty << "0.0.0.0";
    QTest::newRow("sign") << "+1.2.3.4" << empty << "0.0.0.0";
    QTest::newRow("empty") << "" << empty << "0.0.0.0";
}

void TestIpAddress::setText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    QFETCH(QString, got);

    IpAddress ip;
    ip.SetText(QStringLiteral("1.2.3.4"));
    QSignalSpy edited(&ip, &IpAddress::textedited);
    ip.SetText(text);
    QCOMPARE(PartTexts(&ip), parts);
    QCOMPARE(ip.GetText(), got);
    QCOMPARE(edited.count(), 0);
}

void TestIpAddress::setSectionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("got");

    QTest::newRow("first") << "10" << 0 << "10.2.3.4";
    QTest::newRow("last") << "99" << 3 << "1.2.3.99";
    QTest::newRow("clear") << "" << 1 << "1.0.3.4";
    QTest::newRow("bad index") << "9" << 4 << "1.2.3.4";
    QTest::newRow("negative index") << "9" << -1 << "1.2.3.4";
    QTest::newRow("out of range refused") << "300" << 2 << "1.2.3.4";
    QTest::newRow("not a number refused") << "x" << 2 << "1.2.3.4";
}

// An index outside 0 to 3, a value above 255 or a non-number leaves every part unchanged; empty
// text clears the part, which then reads as 0.
void TestIpAddress::setSectionText()
{
    QFETCH(QString, text);
    QFETCH(int, part);
    QFETCH(QString, got);

    IpAddress ip;
    ip.SetText(QStringLiteral("1.2.3.4"));
    ip.SetSectionText(text, part);
    QCOMPARE(ip.GetText(), got);
}

void TestIpAddress::isValidHostIp_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask"); // empty: the default /24
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty widget") << "" << "" << false;
    QTest::newRow("10.0.0.1") << "10.0.0.1" << "" << true;
    QTest::newRow("1.0.0.1") << "1.0.0.1" << "" << true;
    QTest::newRow("loopback") << "127.0.0.1" << "" << false;
    QTest::newRow("multicast") << "224.0.0.1" << "" << false;
    QTest::newRow("reserved") << "240.0.0.1" << "" << false;
    QTest::newRow("limited broadcast") << "255.255.255.255" << "255.255.255.0" << false;
    QTest::newRow("this network") << "0.1.2.3" << "" << false;
    // Under the default /24 the last octet is the host part, so .0 (all host bits zero) is the
    // network and .255 (all ones) the broadcast.
    QTest::newRow("network /24") << "192.168.1.0" << "" << false;
    QTest::newRow("broadcast /24") << "192.168.1.255" << "" << false;
    QTest::newRow("leading zeros are decimal") << "192.168.001.010" << "255.255.255.0" << true;
    // The mask decides, not the last octet alone.
    QTest::newRow("x.x.x.0 host under /16") << "172.16.5.0" << "255.255.0.0" << true;
    QTest::newRow("x.x.x.255 host under /16") << "172.16.5.255" << "255.255.0.0" << true;
    QTest::newRow("network /16") << "172.16.0.0" << "255.255.0.0" << false;
    QTest::newRow("broadcast /16") << "172.16.255.255" << "255.255.0.0" << false;
    QTest::newRow("network /26") << "192.168.1.64" << "255.255.255.192" << false;
    QTest::newRow("broadcast /26") << "192.168.1.127" << "255.255.255.192" << false;
    QTest::newRow("host /26") << "192.168.1.65" << "255.255.255.192" << true;
    QTest::newRow("network /8") << "10.0.0.0" << "255.0.0.0" << false;
    QTest::newRow("host /8 ending in 255") << "10.0.0.255" << "255.0.0.0" << true;
    QTest::newRow("/30 host") << "192.168.1.1" << "255.255.255.252" << true;
    QTest::newRow("/30 broadcast") << "192.168.1.3" << "255.255.255.252" << false;
    // /31 and /32 have no network or broadcast address, so every address in them is a valid host.
    QTest::newRow("/31 both ends usable") << "192.168.1.0" << "255.255.255.254" << true;
    QTest::newRow("/32 single host") << "192.168.1.7" << "255.255.255.255" << true;
    QTest::newRow("non-contiguous mask") << "192.168.1.10" << "255.0.255.0" << false;
}

void TestIpAddress::isValidHostIp()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(bool, valid);

    IpAddress ip;
    ip.SetText(address);
    if (mask.isEmpty()) {
        QCOMPARE(ip.IsValidHostIp(), valid);
    } else {
        IpAddress maskEdit;
        maskEdit.SetText(mask);
        // A row expected valid must use a valid mask; a row with an invalid mask must expect
        // false.
        QVERIFY(maskEdit.IsValidMask() || !valid);
        QCOMPARE(ip.IsValidHostIp(maskEdit.ToULongIp()), valid);
    }
}

void TestIpAddress::isValidMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty widget") << "" << true;
    QTest::newRow("/24") << "255.255.255.0" << true;
    QTest::newRow("/15") << "255.254.0.0" << true;
    QTest::newRow("/1") << "128.0.0.0" << true;
    QTest::newRow("/0") << "0.0.0.0" << true;
    QTest::newRow("/32") << "255.255.255.255" << true;
    QTest::newRow("/26") << "255.255.255.192" << true;
    QTest::newRow("leading zeros") << "255.255.255.000" << true;
    QTest::newRow("hole in the last octet") << "255.255.0.255" << false;
    QTest::newRow("alternating") << "255.0.255.0" << false;
    // 253 is 11111101, a zero among ones, so the mask is not contiguous.
    QTest::newRow("gap inside an octet") << "255.255.253.0" << false;
    QTest::newRow("zero first") << "0.255.255.255" << false;
    QTest::newRow("trailing one") << "255.255.255.1" << false;
}

void TestIpAddress::isValidMask()
{
    QFETCH(QString, mask);
    QFETCH(bool, valid);

    IpAddress ip;
    ip.SetText(mask);
    QCOMPARE(ip.IsValidMask(), valid);
}

void TestIpAddress::toULongIp_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<quint32>("value");

    QTest::newRow("plain") << "192.168.0.1" << quint32(0xC0A80001u);
    // Each octet is read as decimal and becomes one byte, highest first: 192 is 0xC0, 168 is 0xA8,
    // 001 is 0x01 and 010 is 0x0A, giving 0xC0A8010A.
    QTest::newRow("leading zeros are decimal") << "192.168.001.010" << quint32(0xC0A8010Au);
    QTest::newRow("010 is ten, not eight") << "010.010.010.010" << quint32(0x0A0A0A0Au);
    QTest::newRow("empty") << "" << quint32(0);
    QTest::newRow("all ones") << "255.255.255.255" << quint32(0xFFFFFFFFu);
}

void TestIpAddress::toULongIp()
{
    QFETCH(QString, address);
    QFETCH(quint32, value);

    IpAddress ip;
    ip.SetText(address);
    QCOMPARE(ip.ToULongIp(), value);
}

void TestIpAddress::uLongToIpString()
{
    // ULongToIpString turns ToULongIp's number back into dotted text, returned as std::string.
    QCOMPARE(IpAddress::ULongToIpString(0xC0A80001u), std::string("192.168.0.1"));
    QCOMPARE(IpAddress::ULongToIpString(0u), std::string("0.0.0.0"));
}

void TestIpAddress::typingFirstDigitSignals()
{
    IpWindow w;
    QVERIFY(w.Show());
    QVERIFY(w.Focus(0));
    QSignalSpy changed(w.ip, &IpAddress::textchanged);
    QSignalSpy sections(w.ip, &IpAddress::text_changed);
    QSignalSpy edited(w.ip, &IpAddress::textedited);

    // One key gives one emission of each signal; the joined text keeps empty parts empty, as
    // "1...", and text_changed carries the four part texts.
    QTest::keyClick(w.parts[0], Qt::Key_1, Qt::NoModifier);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("1..."));
    QCOMPARE(sections.count(), 1);
    QCOMPARE(sections.at(0), (QList<QVariant>{ "1", "", "", "" }));
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("1..."));
}

void TestIpAddress::typingIntoAPart_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("dotted address") << "192.168.1.10" << QStringList{ "192", "168", "1", "10" };
    // 192 and 168 fill three digits each and move on; 11 stays in the third part, since a third
    // digit could still make it an octet.
    QTest::newRow("complete octets move on without dots") << "19216811" << QStringList{ "192", "168", "11", "" };
    // After 30 any third digit would pass 255, so focus moves on after two digits.
    QTest::newRow("two digits above 25 move on") << "30.1" << QStringList{ "30", "1", "", "" };
    // After 25, typing 6 would make 256 and typing 9 would make 259, so both are refused; the part
    // stays 25 and keeps focus.
    QTest::newRow("no value above 255") << "2569" << QStringList{ "25", "", "", "" };
    QTest::newRow("letters and signs refused") << "a-1+b" << QStringList{ "1", "", "", "" };
    QTest::newRow("leading zeros typed") << "001.010" << QStringList{ "001", "010", "", "" };
    QTest::newRow("no fourth digit in the last part") << "1.2.3.2555" << QStringList{ "1", "2", "3", "255" };
}

void TestIpAddress::typingIntoAPart()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, parts);

    IpWindow w;
    QVERIFY(w.Show());
    QVERIFY(w.Focus(0));
    // Each character goes to the widget that has focus now, because a complete part moves focus in
    // the middle of typing.
    for (const QChar c : typed) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        TypeText(target, QString(c));
    }
    QCOMPARE(PartTexts(w.ip), parts);
}

void TestIpAddress::periodJumpsToNextPart()
{
    IpWindow w;
    QVERIFY(w.Show());
    w.ip->SetText(QStringLiteral("1.2.3.4"));
    QVERIFY(w.Focus(0));
    w.parts[0]->clear();
    TypeText(w.parts[0], QStringLiteral("19"));
    TypeText(w.parts[0], QStringLiteral("."));
    QVERIFY(w.parts[1]->hasFocus());
    // The next part's text comes up selected, so digits typed next replace it.
    QCOMPARE(w.parts[1]->selectedText(), QStringLiteral("2"));
    QCOMPARE(w.parts[0]->text(), QStringLiteral("19"));
}

void TestIpAddress::periodInLastPartStays()
{
    // A second address right after it must not catch the focus.
    IpWindow w;
    // A second address is placed next to the first, so focus that left the first address would
    // have somewhere to go.
    auto* second = new IpAddress(&w.window);
    second->move(0, 50);
    QVERIFY(w.Show());
    w.ip->SetText(QStringLiteral("1.2.3.4"));
    QVERIFY(w.Focus(3));
    TypeText(w.parts[3], QStringLiteral("."));
    QVERIFY(w.parts[3]->hasFocus());
    QCOMPARE(w.parts[3]->text(), QStringLiteral("4"));

    // Nor Backspace in the second address's empty first part.
    QList<IpPartLineEdit*> secondParts = Parts(second);
    secondParts[0]->setFocus();
    QVERIFY(secondParts[0]->hasFocus());
    QTest::keyClick(secondParts[0], Qt::Key_Backspace);
    QVERIFY(secondParts[0]->hasFocus());
}

void TestIpAddress::backspaceInEmptyPartGoesBack()
{
    IpWindow w;
    QVERIFY(w.Show());
    w.ip->SetText(QStringLiteral("10.168.1.1"));
    w.ip->SetSectionText(QString(), 2);
    QVERIFY(w.Focus(2));
    QTest::keyClick(w.parts[2], Qt::Key_Backspace);
    // Backspace in an empty part moves to the previous part with the cursor after its 3 digits and
    // nothing selected, so the next Backspace deletes a digit there.
    QVERIFY(w.parts[1]->hasFocus());
    QCOMPARE(w.parts[1]->text(), QStringLiteral("168"));
    QVERIFY(!w.parts[1]->hasSelectedText());
    QCOMPARE(w.parts[1]->cursorPosition(), 3);

    // A second Backspace now deletes in the second part.
    QTest::keyClick(w.parts[1], Qt::Key_Backspace);
    QCOMPARE(w.parts[1]->text(), QStringLiteral("16"));

    // Backspace in an empty first part goes nowhere.
    w.ip->SetSectionText(QString(), 0);
    QVERIFY(w.Focus(0));
    QTest::keyClick(w.parts[0], Qt::Key_Backspace);
    QVERIFY(w.parts[0]->hasFocus());
}

void TestIpAddress::completeOctetMovesOn()
{
    IpWindow w;
    QVERIFY(w.Show());
    QVERIFY(w.Focus(0));
    // 25 could still become 250 to 255, so focus stays; 255 admits no further digit, so focus
    // moves.
    TypeText(w.parts[0], QStringLiteral("25"));
    QVERIFY(w.parts[0]->hasFocus());
    TypeText(w.parts[0], QStringLiteral("5"));
    QVERIFY(w.parts[1]->hasFocus());
}

void TestIpAddress::pasteWholeAddress()
{
    IpWindow w;
    QVERIFY(w.Show());
    QVERIFY(w.Focus(2));
    QSignalSpy edited(w.ip, &IpAddress::textedited);
    // The address arrives with a leading space and a trailing newline and is pasted into the third
    // part, yet it fills all four parts and emits textedited once with the joined text. 172, 16, 1
    // and 20 are 0xAC, 0x10, 0x01 and 0x14.
    QApplication::clipboard()->setText(QStringLiteral(" 172.16.001.20\n"));
    QTest::keyClick(w.parts[2], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(PartTexts(w.ip), (QStringList{ "172", "16", "001", "20" }));
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("172.16.001.20"));
    QCOMPARE(w.ip->ToULongIp(), quint32(0xAC100114u));
}

void TestIpAddress::pasteNonAddressIsFiltered()
{
    IpWindow w;
    QVERIFY(w.Show());
    QVERIFY(w.Focus(0));
    // 300 is above 255 and 1.2.3 has only three parts, so both pastes are refused and the part
    // stays empty; a single valid octet is pasted into the focused part.
    QApplication::clipboard()->setText(QStringLiteral("300"));
    QTest::keyClick(w.parts[0], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.parts[0]->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("1.2.3"));
    QTest::keyClick(w.parts[0], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.parts[0]->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("42"));
    QTest::keyClick(w.parts[0], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.parts[0]->text(), QStringLiteral("42"));
}

void TestIpAddress::setEnabledReachesParts()
{
    IpAddress ip;
    // Disabling the address disables each of its four parts, and enabling it enables them again.
    ip.setEnabled(false);
    QVERIFY(!ip.isEnabled());
    for (IpPartLineEdit* part : Parts(&ip))
        QVERIFY(!part->isEnabled());
    ip.setEnabled(true);
    for (IpPartLineEdit* part : Parts(&ip))
        QVERIFY(part->isEnabled());
}

ORVANE_TEST(TestIpAddress);
#include "tst_ip_address.moc"
