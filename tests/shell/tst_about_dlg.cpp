// About and customer-service dialogs: branding texts, copyright link, build
// line on request, contact panels.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "service_manager.h"
#include "shell/about_dlg.h"
#include "shell/custom_draw.h"
#include "shell/customer_service_dlg.h"
#include "test_registry.h"

namespace {

// Finds the label by object name among all of the widget's descendants and gives null when no
// label has that name, so a renamed label fails the test at its first use.
QLabel* Label(QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QLatin1String(name));
}

// The app name is always "Test App", which is why the branding rows all expect the title "About
// Test App", whatever other values they carry.
CCustomizedInfo Branding(const char* text, const char* url, const char* version, int app)
{
    CCustomizedInfo b;
    b.appName = "Test App";
    b.copyrightText = text;
    b.copyrightUrl = url;
    b.outVersion = version;
    b.mobileAppEnabled = app;
    return b;
}

} // namespace

class TestAboutDlg : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { AboutDlg::SetUrlOpener(nullptr); }

    void showsInstallationBranding();
    void branding_data();
    void branding();
    void copyrightLinkOpensBrowser();
    void buildLineOnDoubleClick_data();
    void buildLineOnDoubleClick();
    void okCloses();
    void customerServicePanels();
    void customDrawIcons_data();
    void customDrawIcons();
};

// Checks against the installation's own stored branding rather than fixed values, so it holds for
// any configured site; an empty version falls back to the dialog's default tag.
void TestAboutDlg::showsInstallationBranding()
{
    CCustomizedInfo info;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_CUSTOMIZED, &info), 0);
    AboutDlg dlg;
    QCOMPARE(Label(dlg, "lblAppName")->text(), QString::fromStdString(info.appName));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About %1").arg(QString::fromStdString(info.appName)));
    QCOMPARE(Label(dlg, "lblVersion")->text(), QStringLiteral("Version:"));
    const QString version = QString::fromStdString(info.outVersion);
    QCOMPARE(Label(dlg, "lblOutVer")->text(), version.isEmpty() ? AboutDlg::DefaultVersionTag() : version);
    QVERIFY(Label(dlg, "lblBuildTime")->isHidden());
    QCOMPARE(dlg.size(), QSize(424, 240));
    for (const char* name : { "LogoIcon", "CopyrightIcon", "btnOk", "QRCode" })
        QVERIFY2(dlg.findChild<QPushButton*>(QLatin1String(name)), name);
    QCOMPARE(!dlg.findChild<QWidget*>(QStringLiteral("QRCode"))->isHidden(), info.mobileAppEnabled != 0);
    QLabel* copyright = Label(dlg, "lblCopyright");
    QCOMPARE(copyright != nullptr, !info.copyrightText.empty());
    if (copyright)
        QVERIFY(copyright->text().contains(QString::fromStdString(info.copyrightText).toHtmlEscaped()));
}

void TestAboutDlg::branding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("app");
    QTest::addColumn<bool>("copyrightShown");
    QTest::addColumn<bool>("link");
    QTest::newRow("no copyright, url ignored") << ""
                                               << "https://a.example"
                                               << "V2" << 1 << false << false;
    QTest::newRow("plain copyright") << "(c) Test"
                                     << ""
                                     << "V2" << 0 << true << false;
    QTest::newRow("linked copyright") << "(c) Test & Co"
                                      << "https://a.example/?a=1&b=2"
                                      << "" << 1 << true << true;
}

void TestAboutDlg::branding()
{
    QFETCH(QString, text);
    QFETCH(QString, url);
    QFETCH(QString, version);
    QFETCH(int, app);
    QFETCH(bool, copyrightShown);
    QFETCH(bool, link);
    AboutDlg dlg;
    dlg.ApplyBranding(Branding(qPrintable(text), qPrintable(url), qPrintable(version), app));

    QCOMPARE(!dlg.findChild<QWidget*>(QStringLiteral("CopyrightIcon"))->isHidden(), copyrightShown);
    const QList<QLabel*> copyrights = dlg.findChildren<QLabel*>(QStringLiteral("lblCopyright"));
    QCOMPARE(copyrights.size(), copyrightShown ? 1 : 0);
    if (copyrightShown) {
        QLabel* label = copyrights.at(0);
        QCOMPARE(label->textFormat() == Qt::RichText, link);
        if (link)
            QVERIFY(label->text().contains(QStringLiteral("<a href")));
        else
            QCOMPARE(label->text(), text);
    }
    QCOMPARE(!Label(dlg, "lblApp")->isHidden(), app != 0);
    QCOMPARE(!dlg.findChild<QWidget*>(QStringLiteral("QRCode"))->isHidden(), app != 0);
    QCOMPARE(Label(dlg, "lblOutVer")->text(), version.isEmpty() ? AboutDlg::DefaultVersionTag() : version);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About Test App"));
}

void TestAboutDlg::copyrightLinkOpensBrowser()
{
    QList<QUrl> opened;
    // The opener records each URL and reports success, so activating the link opens no real
    // browser.
    AboutDlg::SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    AboutDlg dlg;
    dlg.ApplyBranding(Branding("(c) Test", "https://a.example/about", "V2", 0));
    QLabel* label = Label(dlg, "lblCopyright");
    QVERIFY(label);
    // The signal is emitted directly, as a click on the anchor would emit it, so the test does not
    // depend on where the link is drawn.
    emit label->linkActivated(QStringLiteral("https://a.example/about"));
    QCOMPARE(opened, QList<QUrl> { QUrl(QStringLiteral("https://a.example/about")) });
}

void TestAboutDlg::buildLineOnDoubleClick_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("version caption") << "lblVersion";
    QTest::newRow("version text") << "lblOutVer";
}

void TestAboutDlg::buildLineOnDoubleClick()
{
    QFETCH(QString, label);
    AboutDlg dlg;
    QLabel* build = Label(dlg, "lblBuildTime");
    // The build line's text is already filled in while the line is still hidden, as
    // showsInstallationBranding expects.
    QVERIFY(build->text().startsWith(QStringLiteral("KRMSV")));
    QVERIFY(build->text().contains(QStringLiteral(" Built on ")));
    QTest::mouseDClick(Label(dlg, qPrintable(label)), Qt::LeftButton);
    QVERIFY(!build->isHidden());
    // A second double-click leaves the line shown: double-clicking reveals the line and does not
    // toggle it.
    QTest::mouseDClick(Label(dlg, qPrintable(label)), Qt::LeftButton);
    QVERIFY(!build->isHidden());
}

void TestAboutDlg::okCloses()
{
    AboutDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    // The dialog only has to be hidden once OK is clicked, with no event loop turn needed.
    QVERIFY(!dlg.isVisible());
}

void TestAboutDlg::customerServicePanels()
{
    CustomerServiceDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Customer Service"));
    // Five caption labels share the name "CustomLable", spelled as the dialog names them.
    QCOMPARE(dlg.findChildren<QLabel*>(QStringLiteral("CustomLable")).size(), 5);
    const QList<QPair<const char*, int>> panels { { "ctdHotLine", 3 }, { "ctdQQ", 1 }, { "ctdWeChat", 2 },
        { "ctdSupport", 4 } };
    for (const auto& p : panels) {
        auto* panel = dlg.findChild<CustomDraw*>(QLatin1String(p.first));
        QVERIFY2(panel, p.first);
        QCOMPARE(panel->GetType(), p.second);
        QCOMPARE(panel->size(), QSize(150, 220));
    }
    QVERIFY(!Label(dlg, "lblQQrcode")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!Label(dlg, "lblWechatrcode")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(Label(dlg, "lblHotLine")->text(), QStringLiteral("  Customer Service Hot Line"));
}

void TestAboutDlg::customDrawIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("frameTop");
    // Kinds 0 and 5 have no icon, so the frame starts at row 0; kinds 1 and 4 have an icon, and
    // the frame's left edge starts at row 20.
    QTest::newRow("none") << 0 << false << 0;
    QTest::newRow("qq") << 1 << true << 20;
    QTest::newRow("support") << 4 << true << 20;
    QTest::newRow("unknown") << 5 << false << 0;
}

void TestAboutDlg::customDrawIcons()
{
    QFETCH(int, kind);
    QFETCH(bool, icon);
    QFETCH(int, frameTop);
    CustomDraw panel;
    panel.SetType(kind);
    panel.resize(150, 220);
    QCOMPARE(!panel.IconPath().isEmpty(), icon);
    if (icon)
        QVERIFY(QFile::exists(panel.IconPath()));
    // The image is filled black first, so any pixel the panel does not paint stays black; the
    // pixel just above frameTop must therefore still be black.
    QImage img(panel.size(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    panel.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // The frame's left edge starts where the top line runs: through the icon's middle.
    QCOMPARE(img.pixelColor(0, frameTop), QColor(0xee, 0xee, 0xee));
    if (frameTop > 0)
        QCOMPARE(img.pixelColor(0, frameTop - 1), QColor(Qt::black));
    // The bottom-right pixel (149, 219) of the 150 by 220 panel must carry the frame colour, so
    // the frame reaches the panel's last row and column.
    QCOMPARE(img.pixelColor(149, 219), QColor(0xee, 0xee, 0xee));
}

ORVANE_TEST(TestAboutDlg);
#include "tst_about_dlg.moc"
