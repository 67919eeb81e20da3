/*
 * Supplies the format texts and the channel format dialog. SetChannel fills in the names and a
 * sorted list of the channel's formats, with each item carrying its format number as data. OK
 * stores the current item's number, which GetResolution returns after accept.
 */
#include "wall/decoder_chnconfig.h"

#include <QCoreApplication>
#include <algorithm>
#include <QListView>
#include <QThread>

#include <vector>

#include "records_device.h"
#include "service_manager.h"
#include "ui_decoder_chnconfig.h"

QString* GetVideoFmtName(int fmt)
{
    // The library's order, not sorted by size; shown untranslated.
    static const char* const kNames[] = { "720*486/30Hz", "720*576/25Hz", "1024*768/60Hz", "1280*720/24Hz",
        "1280*720/25Hz", "1280*720/30Hz", "1280*720/50Hz", "1280*720/60Hz", "1280*1024/60Hz", "1360*768/60Hz",
        "1400*1050/60Hz", "1440*900/60Hz", "1600*1200/60Hz", "1920*1080/24Hz(1080P)", "1920*1080/25Hz(1080P)",
        "1920*1080/30Hz(1080P)", "1920*1080/48Hz(1080I)", "1920*1080/50Hz(1080I)", "1920*1080/50Hz(1080P)",
        "1920*1080/60Hz(1080I)", "1920*1080/60Hz(1080P)", "1920*1200/60Hz", "2048*1536/60Hz", "2560*1600/60Hz",
        "2560*1440/60Hz", "3840*2160/30Hz", "3840*2160/60Hz" };
    static QString text;
    // Any index within the table works; for example, 1 gives the second entry, while -1 or 27
    // gives empty text.
    if (fmt >= 0 && fmt < static_cast<int>(sizeof(kNames) / sizeof(kNames[0]))) {
        text = QString::fromLatin1(kNames[fmt]);
    } else {
        text.clear();
        ORVANE_LOG(3, "Invalid video fmt [%d]", fmt);
    }
    return &text;
}

DecoderChnConfig::DecoderChnConfig(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DecoderChnConfig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->cbxReso->setView(new QListView(ui->cbxReso));
    // setupUi has already connected on_btnOK_clicked by name, so renaming the button afterwards
    // keeps that connection.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
}

DecoderChnConfig::~DecoderChnConfig()
{
    delete ui;
}

void DecoderChnConfig::SetChannel(CHN_ID chnId, int fmt)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CChannelBean chn;
    chn.type = CHANNEL_TYPE_DECODE;
    // When the lookup fails, the dialog keeps its earlier contents and m_nResolution does not
    // change.
    if (svc->GetChnInfo(chnId, chn) != 0)
        return;
    CDeviceBean dev;
    svc->DevGetElement(chn.devId, dev);
    ui->decoder->setText(QString::fromUtf8(dev.name.c_str()));
    ui->channel->setText(QString::fromUtf8(chn.name.c_str()));
    ui->cbxReso->clear();
    std::vector<int> formats(chn.formats.begin(), chn.formats.end());
    // Sorted by format number, which is the table's order, not by size.
    std::sort(formats.begin(), formats.end());
    for (int f : formats)
        ui->cbxReso->addItem(*GetVideoFmtName(f), f);
    // If fmt is not among the channel's formats, findData returns -1 and no item is current.
    ui->cbxReso->setCurrentIndex(ui->cbxReso->findData(fmt));
    m_nResolution = fmt;
}

void DecoderChnConfig::on_btnOK_clicked()
{
    // Taken from the item's data, which is the format number, not the row.
    m_nResolution = ui->cbxReso->currentData().toInt();
    accept();
}

void DecoderChnConfig::on_btnCancel_clicked()
{
    reject();
}

#include "moc_decoder_chnconfig.cpp"
