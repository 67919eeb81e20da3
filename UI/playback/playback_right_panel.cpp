/*
 * Builds the right column of the playback page. The constructor names widgets for the style sheet,
 * groups the four section headers so only one is checked, sets up the clip edits and forwards its
 * lists' signals. SetPlayType picks which section frame shows and checks its header. Checking a
 * header unchecks the others, and their toggled slots show or hide the list inside. Tag play
 * requests arrive from the tag view as a time or a tag and leave as play signals built from the
 * two clip edits. Modify and delete read the tag view's selection and emit modify_del_tag without
 * changing the list themselves.
 */
#include "playback/playback_right_panel.h"

#include <QButtonGroup>

#include <utility>

#include "playback/playback_custom_tag.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_tag_view.h"
#include "ui_playback_right_panel.h"

namespace {
// Bounds and starting text for the two clip edits. SetPlayType writes the default text back on
// every call.
constexpr int kClipMin = 5;
constexpr int kClipMax = 600;
const QString kClipDefault = QStringLiteral("30");
} // namespace

PlaybackRightPanel::PlaybackRightPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackRightPanel)
{
    ui->setupUi(this);
    // The style sheet addresses the widgets by these names.
    const std::pair<QWidget*, const char*> styleNames[] = {
        { ui->frame, "RightPanel" },
        { ui->frameFileView, "frameFileView" },
        { ui->frameTagView, "frameFileView" },
        { ui->frameLockView, "frameFileView" },
        { ui->framePicView, "frameFileView" },
        { ui->btnRecordFile, "RecordFile" },
        { ui->btnTagList, "RecordFile" },
        { ui->btnLockFile, "RecordFile" },
        { ui->btnRecordPic, "RecordFile" },
        { ui->frame_tag, "PanelBackgroud10" },
        { ui->frameTagPlay, "PanelBackgroud9" },
        { ui->label_advance, "CommonLabelColor1" },
        { ui->label_delay, "CommonLabelColor1" },
        { ui->lineEdit_Advance, "BlackEidt" },
        { ui->lineEdit_Delay, "BlackEidt" },
        { ui->lineSearchEdit, "BlackEidt" },
        { ui->btn_tagModify, "btnEditBlack" },
        { ui->btn_tagDel, "ScenebtnDel" },
    };
    for (const auto& entry : styleNames)
        entry.first->setObjectName(QLatin1String(entry.second));

    m_pFileView = ui->oPlayback_FileView;
    m_pTagView = ui->tag_listView;
    m_pLockFile = ui->oPlaybackLockFile;
    m_pPicView = ui->oPlayback_PicView;
    ui->framePicView->setFrameShape(QFrame::NoFrame);

    // Exclusive group: checking one header unchecks the one that was checked, and its
    // toggled(false) hides its list through the slots below. The picture header has no slot, so
    // the picture list shows and hides only through its frame.
    m_pHeaders = new QButtonGroup(this);
    m_pHeaders->setExclusive(true);
    for (QPushButton* header : { ui->btnRecordFile, ui->btnTagList, ui->btnLockFile, ui->btnRecordPic }) {
        header->setCheckable(true);
        m_pHeaders->addButton(header);
    }
    for (CustomEdit* edit : { ui->lineEdit_Advance, ui->lineEdit_Delay }) {
        edit->SetRange(kClipMax, kClipMin);
        edit->setText(kClipDefault);
    }

    connect(ui->btnRecordFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecFileClicked);
    connect(ui->btnTagList, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecTagClicked);
    connect(ui->btnLockFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecLockClicked);
    // The tag view's two signals reach the two overloads: a bare time for type 0 and a whole tag
    // for type 100, as PlaybackTagView::PlayTag chooses.
    connect(m_pTagView, &PlaybackTagView::playRecTag, this, qOverload<N_TIME_T>(&PlaybackRightPanel::OnPlayRecordTag));
    connect(m_pTagView, &PlaybackTagView::play_RecTag, this,
        qOverload<CPlaybackTagInfo*>(&PlaybackRightPanel::OnPlayRecordTag));
    connect(m_pTagView, &PlaybackTagView::clear_search, this, &PlaybackRightPanel::OnClearSearch);
    connect(ui->btn_tagModify, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagModify);
    connect(ui->btn_tagDel, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagDel);
    // The keyword filters the tag tree directly; this panel keeps no copy.
    connect(ui->lineSearchEdit, &SearchLineEdit::input_changed, m_pTagView, &PlaybackTagView::OnFilter);
    // The lists' pointers are valid during the emission only: direct connections.
    connect(m_pLockFile, &PlaybackLockFile::show_lock, this, &PlaybackRightPanel::show_lock, Qt::DirectConnection);
    connect(m_pLockFile, &PlaybackLockFile::unlock_record, this, &PlaybackRightPanel::unlock_record,
        Qt::DirectConnection);
    connect(m_pFileView, &PlaybackFileView::playRecord, this, &PlaybackRightPanel::playRecord, Qt::DirectConnection);
    connect(m_pLockFile, &PlaybackLockFile::playRecord, this, &PlaybackRightPanel::playRecord, Qt::DirectConnection);

    ui->lineSearchEdit->SetDefaultText();
    // Starts in type 0: the file section is shown and the tag and lock widgets are hidden.
    SetPlayType(0);
    ui->frameFileView->setFrameShape(QFrame::NoFrame);
}

PlaybackRightPanel::~PlaybackRightPanel()
{
    delete ui;
}

void PlaybackRightPanel::SetPlayType(int type)
{
    // The tag view gets the type first, because the type decides which play signal its rows send.
    m_pTagView->SetPlayType(type);
    QFrame* sections[] = { ui->frameFileView, ui->frameTagView, ui->frameLockView, ui->framePicView };
    QFrame* shown = nullptr;
    QPushButton* header = nullptr;
    // Types 0, 1000, 2000 and 3000 show files. Type 100 shows tags, type 200 shows locked
    // recordings and type 2001 shows pictures.
    switch (type) {
    case 0:
    case 1000:
    case 2000:
    case 3000:
        shown = ui->frameFileView;
        header = ui->btnRecordFile;
        break;
    case 100:
        shown = ui->frameTagView;
        header = ui->btnTagList;
        break;
    case 200:
        shown = ui->frameLockView;
        header = ui->btnLockFile;
        break;
    case 2001:
        shown = ui->framePicView;
        header = ui->btnRecordPic;
        break;
    default:
        break; // the smart type and any other value leave the sections alone
    }
    if (shown) {
        for (QFrame* section : sections)
            section->setVisible(section == shown);
        // Checking an unchecked header emits toggled(true), which shows its list. A header that is
        // already checked emits nothing, so its list keeps its current visibility.
        header->setChecked(true);
    }
    // Type 0 hides the delay edit and the tag and lock lists. Only type 100 shows the delay edit
    // again; other types leave these widgets as they were.
    if (type == 0) {
        for (QWidget* w : { static_cast<QWidget*>(ui->label_delay), static_cast<QWidget*>(ui->lineEdit_Delay),
                 static_cast<QWidget*>(ui->labelSpace), static_cast<QWidget*>(ui->frame_tag),
                 static_cast<QWidget*>(ui->frameTagPlay), static_cast<QWidget*>(m_pTagView),
                 static_cast<QWidget*>(m_pLockFile) })
            w->hide();
    } else if (type == 100) {
        ui->label_delay->show();
        ui->lineEdit_Delay->show();
        ui->labelSpace->show();
    }
    // Every call clears the keyword and puts both clip edits back to 30.
    ui->lineSearchEdit->SetDefaultText();
    ui->lineEdit_Advance->setText(kClipDefault);
    ui->lineEdit_Delay->setText(kClipDefault);
}

void PlaybackRightPanel::SetRecordSource(int source)
{
    m_pFileView->SetPlaySource(source);
}

void PlaybackRightPanel::SetTagChecked(bool checked)
{
    ui->btnTagList->setChecked(checked);
}

void PlaybackRightPanel::SetLockChecked(bool checked)
{
    ui->btnLockFile->setChecked(checked);
}

int PlaybackRightPanel::StartBefore() const
{
    return ui->lineEdit_Advance->text().toInt();
}

int PlaybackRightPanel::StopAfter() const
{
    return ui->lineEdit_Delay->text().toInt();
}

void PlaybackRightPanel::OnBtnRecFileClicked(bool bChecked)
{
    m_pFileView->setVisible(bChecked);
}

void PlaybackRightPanel::OnBtnRecTagClicked(bool bChecked)
{
    ui->frame_tag->setVisible(bChecked);
    ui->frameTagPlay->setVisible(bChecked);
    m_pTagView->setVisible(bChecked);
}

void PlaybackRightPanel::OnBtnRecLockClicked(bool bChecked)
{
    m_pLockFile->setVisible(bChecked);
}

void PlaybackRightPanel::OnPlayRecordTag(N_TIME_T time)
{
    // Sends only the tag's time and the lead. No end time is derived in this case.
    emit play_tagtime(time, StartBefore());
}

void PlaybackRightPanel::OnPlayRecordTag(CPlaybackTagInfo* tag)
{
    if (!tag)
        return;
    // Builds a clip around the tag that always plays from the center source. For example, with 30
    // and 30, a tag at T plays from T-30 to T+30.
    CRecordBean record;
    record.chnId = tag->chnId;
    record.beginTime = tag->time - StartBefore();
    record.endTime = tag->time + StopAfter();
    record.recordSrc = RECORD_SRC_CENTER;
    // The record lives on this stack frame, so a receiver can use the pointer only until the
    // emission returns.
    emit play_tagfile(&record);
}

void PlaybackRightPanel::OnBtnTagModify()
{
    CPlaybackTagInfo tag;
    if (!m_pTagView->GetSelectedTag(tag))
        return;
    // A modal dialog with no parent. If the dialog is cancelled, nothing is sent.
    PlaybackCustomTag dialog(nullptr);
    dialog.SetTagInfo(QString::fromStdString(tag.name), tag.time);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString name;
    dialog.GetTagName(name);
    tag.name = name.toStdString();
    // The tag keeps its channel and id and carries only the new name. The tag list is not changed
    // here.
    emit modify_del_tag(tag, false);
}

void PlaybackRightPanel::OnBtnTagDel()
{
    CPlaybackTagInfo tag;
    // GetSelectedTag already tells the user when nothing is selected, so no message is shown here.
    if (m_pTagView->GetSelectedTag(tag))
        emit modify_del_tag(tag, true);
}

void PlaybackRightPanel::OnClearSearch()
{
    ui->lineSearchEdit->SetDefaultText();
}

#include "moc_playback_right_panel.cpp"
