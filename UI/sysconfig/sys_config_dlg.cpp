/*
 * Builds the configuration dialog: a tree of group and page items whose texts come from m_mapText,
 * a stack holding nine pages in the order of the Page enum, and the OK, Apply and Cancel buttons.
 * A tree click is mapped from the item's text to a text id and then to a stack index, so the items
 * carry no data of their own. OK and Apply go through SaveWithNotice, which checks the startup
 * page's input, runs the save chain and reports the first failure by configuration title and error
 * text. done refuses to close while the maintenance or mail page is busy.
 */
#include "sysconfig/sys_config_dlg.h"

#include <functional>
#include <vector>

#include "common/txt_err_code.h"
#include "sysconfig/sys_config_alarm.h"
#include "sysconfig/sys_config_log.h"
#include "sysconfig/sys_config_mail.h"
#include "sysconfig/sys_config_maintenance.h"
#include "sysconfig/sys_config_page_util.h"
#include "sysconfig/sys_config_pic.h"
#include "sysconfig/sys_config_rec.h"
#include "sysconfig/sys_config_serial.h"
#include "sysconfig/sys_config_service.h"
#include "sysconfig/sys_config_start.h"
#include "sysconfig/sys_config_tree_delegate.h"
#include "sysconfig/sys_config_video.h"
#include "ui_sys_config_dlg.h"

namespace {

// Room left of a group's text for its fold marker.
constexpr int kTreeIndent = 30;

// Text ids of the tree; 6 has none.
enum TextId {
    // Keys of m_mapText. The tree is built, and clicks are matched, only through these ids.
    TextAudioVideo = 0,
    TextVideo = 1,
    TextSnapshot = 2,
    TextRecording = 3,
    TextSystem = 4,
    TextStartup = 5,
    TextAlarm = 7,
    TextOperation = 8,
    TextLog = 9,
    TextMaintenance = 10,
    TextService = 11,
    TextEmail = 12,
};

} // namespace

SysConfigDlg::SysConfigDlg(int startPage, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::SysConfigDlg)
    , m_nStartPage(startPage)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaxEnabled(false);
    setProperty("clientConfig", true); // the style sheet's scope
    connect(ui->oTreeWidget, &QTreeWidget::itemClicked, this, &SysConfigDlg::showSelectedView);

    m_mapText.insert(TextAudioVideo, tr("Audio & Video"));
    m_mapText.insert(TextVideo, tr("Video"));
    m_mapText.insert(TextSnapshot, tr("Snapshot"));
    m_mapText.insert(TextRecording, tr("Recording"));
    m_mapText.insert(TextSystem, tr("System"));
    m_mapText.insert(TextStartup, tr("Startup"));
    m_mapText.insert(TextOperation, tr("Operation"));
    m_mapText.insert(TextAlarm, tr("Alarm"));
    m_mapText.insert(TextLog, tr("Log"));
    m_mapText.insert(TextMaintenance, tr("Maintenance"));
    m_mapText.insert(TextService, tr("Service"));
    m_mapText.insert(TextEmail, tr("Email"));

    ui->oTreeWidget->setItemDelegate(new SysConfigTreeDelegate(ui->oTreeWidget));
    ui->oTreeWidget->setIndentation(kTreeIndent);
    // Adds one top-level group whose children are items made from their text ids.
    const auto group = [this](int text, std::initializer_list<int> children) {
        QTreeWidgetItem* item = CreateTreeItem(m_mapText.value(text));
        for (int child : children)
            item->addChild(CreateTreeItem(m_mapText.value(child)));
        ui->oTreeWidget->addTopLevelItem(item);
    };
    group(TextAudioVideo, { TextVideo, TextSnapshot, TextRecording });
    group(TextSystem, { TextStartup, TextLog, TextMaintenance });
    group(TextOperation, { TextAlarm, TextService, TextEmail });
    ui->oTreeWidget->expandAll();

    m_pVideo = new SysConfigVideo;
    m_pPic = new SysConfigPic;
    m_pRec = new SysConfigRec;
    m_pStart = new SysConfigStart;
    // Read with the others, shown and saved nowhere; it goes with the dialog.
    m_pSerial = new SysConfigSerial(this);
    m_pSerial->hide();
    m_pAlarm = new SysConfigAlarm;
    m_pLog = new SysConfigLog;
    m_pMaintenance = new sysConfig_Maintenance;
    m_pService = new SysConfigService;
    m_pMail = new SysConfigMail;
    // The insertion order sets the stack indices, video at 0 through mail at 8, matching the Page
    // enum and the startPage range check below. A new page must go in at the same place in both.
    for (QWidget* page : std::initializer_list<QWidget*> { m_pVideo, m_pPic, m_pRec, m_pStart, m_pAlarm, m_pLog,
             m_pMaintenance, m_pService, m_pMail })
        ui->oStackedWidget->addWidget(page);

    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnApply->setObjectName(QStringLiteral("btnOk"));

    // Outside PageVideo to PageEmail the stack keeps its first page, the video page.
    if (startPage >= PageVideo && startPage <= PageEmail)
        ui->oStackedWidget->setCurrentIndex(startPage);
    setModal(true);
}

SysConfigDlg::~SysConfigDlg()
{
    delete ui;
}

QTreeWidgetItem* SysConfigDlg::CreateTreeItem(const QString& text)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    return item;
}

QString SysConfigDlg::GetItemText(int id) const
{
    return m_mapText.value(id);
}

bool SysConfigDlg::CheckInput()
{
    return m_pStart->CheckInput();
}

void SysConfigDlg::showSelectedView(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // Matching uses the shown text, which is why each group id is listed with the page it opens:
    // System opens PageStartup and Operation opens PageAlarm.
    const QString text = item->data(0, Qt::DisplayRole).toString();
    static const std::pair<std::vector<int>, Page> pages[] = {
        { { TextVideo, TextAudioVideo }, PageVideo },
        { { TextRecording }, PageRecording },
        { { TextSnapshot }, PageSnapshot },
        { { TextStartup, TextSystem }, PageStartup },
        { { TextAlarm, TextOperation }, PageAlarm },
        { { TextLog }, PageLog },
        { { TextMaintenance }, PageMaintenance },
        { { TextService }, PageService },
        { { TextEmail }, PageEmail },
    };
    for (const auto& entry : pages) {
        for (int id : entry.first) {
            if (text == m_mapText.value(id)) {
                ui->oStackedWidget->setCurrentIndex(entry.second);
                return;
            }
        }
    }
}

bool SysConfigDlg::SaveAllPages()
{
    // The maintenance page and the hidden serial page are not in the chain.
    const std::pair<int, std::function<int()>> chain[] = {
        { SYSCONFIG_VIDEO, [this] { return m_pVideo->SaveConfig(); } },
        { SYSCONFIG_SNAPSHOT, [this] { return m_pPic->SaveConfig(); } },
        { SYSCONFIG_RECORD, [this] { return m_pRec->SaveConfig(); } },
        { SYSCONFIG_STARTUP, [this] { return m_pStart->SaveConfig(); } },
        { SYSCONFIG_ALARM, [this] { return m_pAlarm->SaveConfig(); } },
        { SYSCONFIG_LOG, [this] { return m_pLog->SaveConfig(); } },
        { SYSCONFIG_SERVICE, [this] { return m_pService->SaveConfig(); } },
        { SYSCONFIG_MAIL, [this] { return m_pMail->SaveConfig(); } },
    };
    // Reset first, so a successful save leaves no failure recorded by an earlier call.
    m_nFailedConfig = -1;
    m_nFailedCode = 0;
    for (const auto& page : chain) {
        if (const int rc = page.second()) {
            m_nFailedConfig = page.first;
            m_nFailedCode = rc;
            ORVANE_LOG(3, "SetSysConfig(%d) failed: %d; the pages after it are not saved", page.first, rc);
            // True marks a failure. The pages after the failing one keep their unsaved edits, and
            // the failing configuration id and code are kept for the notice.
            return true;
        }
    }
    return false;
}

bool SysConfigDlg::SaveWithNotice()
{
    // A refused check stops before any page is saved.
    if (!CheckInput())
        return false;
    if (SaveAllPages()) {
        sysconfigpage::ShowFailure(tr("%1: Failed to save client configurations.(%2)")
                                       .arg(sysconfigpage::PageTitle(m_nFailedConfig),
                                           TxtErrCode::GetInstance()->GetErrText(m_nFailedCode)));
        // Returning false keeps the dialog open under OK, so the user can correct the failing
        // page.
        return false;
    }
    sysconfigpage::ShowInfo(tr("Client configurations saved successfully."));
    return true;
}

void SysConfigDlg::on_btnOK_clicked()
{
    if (SaveWithNotice())
        close();
}

void SysConfigDlg::on_btnApply_clicked()
{
    SaveWithNotice();
}

void SysConfigDlg::on_btnCancel_clicked()
{
    close();
}

bool SysConfigDlg::IsBusy() const
{
    return m_pMaintenance->IsBusy() || m_pMail->IsBusy();
}

void SysConfigDlg::done(int result)
{
    // Every way of ending the dialog that passes through done, such as accept and reject, is held
    // back while a task runs; the attempt is only logged.
    if (IsBusy()) {
        ORVANE_LOG(2, "client configuration stays open while its task runs");
        return;
    }
    DialogEx::done(result);
}

#include "moc_sys_config_dlg.cpp"
