#include "shell/about_dlg.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QUrl>

#include "common/sys_config_access.h"
#include "service_manager.h"
#include "ui_about_dlg.h"

namespace {

// Shown when the branding gives no version.
const char kDefaultVersionTag[] = "DOrvane_B0001-1.0.0";
// Product code, version, release, build and the client's four-part version.
const char kBuildTag[] = "KRMSV100R001B01V1.0.0.1";

// A function-local static, so a replacement set through SetUrlOpener is seen by every dialog.
AboutDlg::UrlOpener& Opener()
{
    static AboutDlg::UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AboutDlg)
{
    ui->setupUi(this);
    ui->copyright->setObjectName(QStringLiteral("CopyrightIcon"));
    ui->pushButton->setObjectName(QStringLiteral("LogoIcon"));
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));

    CCustomizedInfo info;
    // A failed read is only logged, and the record is still applied as it stands.
    if (const int rc = SysConfigAccess::Get(info))
        ORVANE_LOG(4, "GetSysConfig(branding) failed: %d; the About dialog shows no branding", rc);
    ApplyBranding(info);
    connect(ui->okBtn, &QPushButton::clicked, this, &AboutDlg::close);

    ui->lblBuildTime->setText(BuildLine());
    // Hidden at start; ShowBuildTime reveals it and runs adjustSize again so the dialog fits the
    // added line.
    ui->lblBuildTime->hide();
    ui->lblVersion->installEventFilter(this);
    ui->lblOutVer->installEventFilter(this);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    adjustSize();
}

AboutDlg::~AboutDlg()
{
    delete ui;
}

void AboutDlg::ApplyBranding(const CCustomizedInfo& info)
{
    const QString appName = QString::fromStdString(info.appName);
    const QString text = QString::fromStdString(info.copyrightText);
    const QString url = QString::fromStdString(info.copyrightUrl);

    delete m_pCopyright;
    if (text.isEmpty()) {
        ui->copyright->hide();
    } else {
        ui->copyright->show();
        m_pCopyright = new QLabel(this);
        m_pCopyright->setObjectName(QStringLiteral("lblCopyright"));
        // A long line wraps inside the fixed-size dialog instead of being cut.
        m_pCopyright->setWordWrap(true);
        m_pCopyright->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        if (url.isEmpty()) {
            m_pCopyright->setTextFormat(Qt::PlainText);
            m_pCopyright->setText(text);
        } else {
            m_pCopyright->setTextFormat(Qt::RichText);
            // Both parts are HTML-escaped so quotes or angle brackets in them cannot break the
            // anchor markup.
            m_pCopyright->setText(QStringLiteral("<a href = \"%1\" style=\"color:#4CAFFF;\"> %2</a>")
                                      .arg(url.toHtmlEscaped(), text.toHtmlEscaped()));
            // Opened through openUrl, not by the label, so a link opens once.
            m_pCopyright->setOpenExternalLinks(false);
            connect(m_pCopyright.data(), &QLabel::linkActivated, this, &AboutDlg::openUrl);
        }
        // Index 1 puts the line after the first item of the bottom-left layout, and stretch 1
        // gives it the spare width.
        ui->leftBottomLayout->insertWidget(1, m_pCopyright, 1);
    }

    // Any non-zero flag shows the app label and the QR code together.
    const bool app = info.mobileAppEnabled != 0;
    ui->lblApp->setVisible(app);
    ui->QRCode->setVisible(app);

    ui->lblAppName->setText(appName);
    setWindowTitle(tr("About %1").arg(appName));
    SetTitle(windowTitle());

    const QString version = QString::fromStdString(info.outVersion);
    ui->lblOutVer->setText(version.isEmpty() ? DefaultVersionTag() : version);
}

QString AboutDlg::DefaultVersionTag()
{
    return QString::fromLatin1(kDefaultVersionTag);
}

QString AboutDlg::BuildLine()
{
    // __DATE__ and __TIME__ are fixed when this file is compiled.
    return tr("%1 Built on %2 %3")
        .arg(QString::fromLatin1(kBuildTag), QString::fromLatin1(__DATE__), QString::fromLatin1(__TIME__));
}

void AboutDlg::ShowBuildTime()
{
    ui->lblBuildTime->show();
    adjustSize();
}

bool AboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ui->lblVersion || watched == ui->lblOutVer)
        && event->type() == QEvent::MouseButtonDblClick)
        ShowBuildTime();
    return DialogEx::eventFilter(watched, event);
}

void AboutDlg::SetUrlOpener(UrlOpener opener)
{
    // An empty function restores the default, so a test can undo its override by passing an empty
    // opener.
    Opener() = opener ? std::move(opener) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void AboutDlg::openUrl(QString url)
{
    // TolerantMode accepts slightly malformed links, such as ones with unescaped spaces.
    Opener()(QUrl(url, QUrl::TolerantMode));
}

#include "moc_about_dlg.cpp"
