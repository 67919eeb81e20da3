#include "playback/playback_right_panel.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "playback/playback_file_view.h"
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
