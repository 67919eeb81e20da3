#include "playback/playback_right_panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QFormLayout>
#include <QVBoxLayout>

#include "playback/playback_custom_tag.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_tag_view.h"
#include "playback/playback_picture_view.h"

PlaybackRightPanel::PlaybackRightPanel(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PlaybackRightPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("RightPanel"));
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* section = m_pFileSection = new QFrame(frame);
    section->setObjectName(QStringLiteral("frameFileView"));
    auto* sectionColumn = new QVBoxLayout(section);
    sectionColumn->setSpacing(0);
    sectionColumn->setContentsMargins(0, 0, 0, 0);
    m_pBtnRecordFile = new QPushButton(tr("Recordings"), section);
    m_pBtnRecordFile->setObjectName(QStringLiteral("RecordFile"));
    m_pBtnRecordFile->setCheckable(true);
    m_pBtnRecordFile->setChecked(true);
    m_pBtnRecordFile->setFixedHeight(36);
    m_pFileView = new PlaybackFileView(section);
    m_pFileView->setObjectName(QStringLiteral("oPlayback_FileView"));
    sectionColumn->addWidget(m_pBtnRecordFile);
    sectionColumn->addWidget(m_pFileView, 1);
    column->addWidget(section, 1);

    // Tags: rename and delete, the clip window around a tag, the keyword filter.
    m_pTagSection = new QFrame(frame);
    m_pTagSection->setObjectName(QStringLiteral("frameFileView"));
    auto* tagColumn = new QVBoxLayout(m_pTagSection);
    tagColumn->setSpacing(0);
    tagColumn->setContentsMargins(0, 0, 0, 0);
    m_pBtnTagList = new QPushButton(tr("Tags"), m_pTagSection);
    m_pBtnTagList->setObjectName(QStringLiteral("RecordFile"));
    m_pBtnTagList->setCheckable(true);
    m_pBtnTagList->setFixedHeight(36);
    tagColumn->addWidget(m_pBtnTagList);
    auto* tagBar = new QFrame(m_pTagSection);
    tagBar->setObjectName(QStringLiteral("PanelBackgroud10"));
    tagBar->setFixedHeight(36);
    auto* tagButtons = new QHBoxLayout(tagBar);
    tagButtons->setContentsMargins(6, 0, 6, 0);
    auto* modify = new QPushButton(tagBar);
    modify->setObjectName(QStringLiteral("btnEditBlack"));
    auto* del = new QPushButton(tagBar);
    del->setObjectName(QStringLiteral("ScenebtnDel"));
    tagButtons->addWidget(modify);
    tagButtons->addWidget(del);
    tagButtons->addStretch();
    tagColumn->addWidget(tagBar);
    auto* clip = new QFrame(m_pTagSection);
    clip->setObjectName(QStringLiteral("PanelBackgroud9"));
    auto* clipForm = new QFormLayout(clip);
    clipForm->setContentsMargins(6, 6, 6, 6);
    m_pAdvance = new QLineEdit(QStringLiteral("30"), clip);
    m_pAdvance->setObjectName(QStringLiteral("lineEdit_Advance"));
    m_pDelay = new QLineEdit(QStringLiteral("30"), clip);
    m_pDelay->setObjectName(QStringLiteral("lineEdit_Delay"));
    for (QLineEdit* edit : { m_pAdvance, m_pDelay }) {
        edit->setValidator(new QIntValidator(0, 999, edit));
        edit->setToolTip(tr("%1 to %2").arg(5).arg(600));
        connect(edit, &QLineEdit::editingFinished, edit, [edit] {
            if (!edit->text().isEmpty())
                edit->setText(QString::number(qBound(5, edit->text().toInt(), 600)));
        });
    }
    clipForm->addRow(tr("Start Before(s)"), m_pAdvance);
    clipForm->addRow(tr("Stop After(s)"), m_pDelay);
    auto* keywords = new QLineEdit(clip);
    keywords->setObjectName(QStringLiteral("lineSearchEdit"));
    keywords->setPlaceholderText(tr("Enter Keywords"));
    keywords->setClearButtonEnabled(true);
    clipForm->addRow(keywords);
    tagColumn->addWidget(clip);
    m_pTagView = new PlaybackTagView(m_pTagSection);
    m_pTagView->setObjectName(QStringLiteral("tag_listView"));
    tagColumn->addWidget(m_pTagView, 1);
    column->addWidget(m_pTagSection, 1);
    m_pTagSection->hide();
    connect(modify, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagModify);
    connect(del, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagDel);
    connect(keywords, &QLineEdit::textChanged, m_pTagView, &PlaybackTagView::SetKeyword);
    connect(m_pTagView, &PlaybackTagView::play_tag, this, &PlaybackRightPanel::OnPlayRecordTag);

    m_pLockSection = new QFrame(frame);
    m_pLockSection->setObjectName(QStringLiteral("frameFileView"));
    auto* lockColumn = new QVBoxLayout(m_pLockSection);
    lockColumn->setSpacing(0);
    lockColumn->setContentsMargins(0, 0, 0, 0);
    m_pBtnLockFile = new QPushButton(tr("Locked Recordings"), m_pLockSection);
    m_pBtnLockFile->setObjectName(QStringLiteral("RecordFile"));
    m_pBtnLockFile->setCheckable(true);
    m_pBtnLockFile->setFixedHeight(36);
    m_pLockFile = new PlaybackLockFile(m_pLockSection);
    m_pLockFile->setObjectName(QStringLiteral("oPlaybackLockFile"));
    lockColumn->addWidget(m_pBtnLockFile);
    lockColumn->addWidget(m_pLockFile, 1);
    column->addWidget(m_pLockSection, 1);
    m_pLockSection->hide();
    // List pointers travel with the emission: direct connections.
    connect(m_pLockFile, &PlaybackLockFile::show_lock, this, &PlaybackRightPanel::show_lock, Qt::DirectConnection);
    connect(m_pLockFile, &PlaybackLockFile::unlock_record, this, &PlaybackRightPanel::unlock_record,
        Qt::DirectConnection);
    connect(m_pLockFile, &PlaybackLockFile::playRecord, this, &PlaybackRightPanel::playRecord, Qt::DirectConnection);

    m_pPicSection = new QFrame(frame);
    m_pPicSection->setObjectName(QStringLiteral("frameFileView"));
    auto* picColumn = new QVBoxLayout(m_pPicSection);
    picColumn->setSpacing(0);
    picColumn->setContentsMargins(0, 0, 0, 0);
    auto* btnPic = new QPushButton(tr("Pictures"), m_pPicSection);
    btnPic->setObjectName(QStringLiteral("RecordFile"));
    btnPic->setCheckable(true);
    btnPic->setChecked(true);
    btnPic->setFixedHeight(36);
    m_pPicView = new PlaybackPictureView(m_pPicSection);
    m_pPicView->setObjectName(QStringLiteral("oPlayback_PicView"));
    picColumn->addWidget(btnPic);
    picColumn->addWidget(m_pPicView, 1);
    column->addWidget(m_pPicSection, 1);
    m_pPicSection->hide();
    connect(btnPic, &QPushButton::toggled, m_pPicView, &QWidget::setVisible);

    connect(m_pBtnRecordFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecFileClicked);
    connect(m_pFileView, &PlaybackFileView::playRecord, this, &PlaybackRightPanel::playRecord, Qt::DirectConnection);
}

void PlaybackRightPanel::SetPlayType(int type)
{
    m_nType = type;
    m_pBtnRecordFile->setChecked(true);
    m_pFileSection->setVisible(type != 2001);
    m_pTagSection->setVisible(type == 100);
    m_pLockSection->setVisible(type == 200);
    m_pAdvance->setText(QStringLiteral("30"));
    m_pDelay->setText(QStringLiteral("30"));
    m_pPicSection->setVisible(type == 2001);
}

void PlaybackRightPanel::SetRecordSource(int source)
{
    m_pFileView->SetPlaySource(source);
}

void PlaybackRightPanel::OnBtnRecFileClicked(bool checked)
{
    m_pFileView->setVisible(checked);
}

void PlaybackRightPanel::SetTagChecked(bool on)
{
    m_pBtnTagList->setChecked(on);
}

void PlaybackRightPanel::SetLockChecked(bool on)
{
    m_pBtnLockFile->setChecked(on);
}

int PlaybackRightPanel::StartBefore() const
{
    return m_pAdvance->text().toInt();
}

int PlaybackRightPanel::StopAfter() const
{
    return m_pDelay->text().toInt();
}

void PlaybackRightPanel::OnBtnTagModify()
{
    const CPlaybackTagInfo* selected = m_pTagView->SelectedTag();
    if (!selected)
        return;
    CPlaybackTagInfo tag = *selected;
    PlaybackCustomTag dialog(this);
    dialog.SetTagInfo(QString::fromStdString(tag.name), tag.time);
    if (dialog.exec() != QDialog::Accepted)
        return;
    tag.name = dialog.GetTagName().toStdString();
    emit modify_del_tag(tag, false);
}

void PlaybackRightPanel::OnBtnTagDel()
{
    const CPlaybackTagInfo* selected = m_pTagView->SelectedTag();
    if (!selected)
        return;
    CPlaybackTagInfo tag = *selected;
    emit modify_del_tag(tag, true);
}

void PlaybackRightPanel::OnPlayRecordTag(CPlaybackTagInfo* tag)
{
    if (tag)
        emit play_tagtime(tag->time, StartBefore());
}
