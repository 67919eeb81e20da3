/*
 * Builds a fixed-size tile for face records. The .ui form supplies a horizontal row for pictures
 * and a vertical column for text. Picture and text labels are kept in lists, so the Replace
 * methods can reuse them through RefillTileLabels when the tile shows another record. Titled rows
 * go into a grid that is created unowned and placed in the text column on the first AddRow. An
 * optional check box floats above everything and is raised again after labels are added.
 */
#include "kit/face_show_pictrue_wdt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "ui_face_show_pictrue_wdt.h"

namespace {
// Both style sheets apply only to the child named picFrame; the current tile differs only in the
// border colour.
const char* const kPlainFrame = "#picFrame{border:2px solid rgb(224, 227, 230); background-color: #ffffff;}";
const char* const kCurrentFrame = "#picFrame{border:2px solid rgb(255, 153, 51); background-color: #ffffff;}";

// The labels take the values in order: extra labels go, missing ones are added.
template <class Value, class Add>
void RefillTileLabels(QList<QLabel*>& labels, const QList<Value>& values, void (QLabel::*set)(const Value&), const Add& add)
{
    // Example: with 3 labels and 2 values, the last label is deleted and the other two are set.
    // With 1 label and 3 values, the first is set and two labels are added through add.
    while (labels.size() > values.size())
        delete labels.takeLast();
    for (int i = 0; i < values.size(); ++i) {
        if (i < labels.size())
            (labels[i]->*set)(values[i]);
        else
            add(values[i]);
    }
}
}

FaceShowPictrueWdt::FaceShowPictrueWdt(qint64 itemId, bool checkable, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceShowPictrueWdt)
    , m_itemId(itemId)
{
    ui->setupUi(this);
    setStyleSheet(QLatin1String(kPlainFrame));
    if (checkable) {
        // Outside every layout, above the frame.
        m_checkBox = new QCheckBox(this);
        // The check box emits checkStateChanged only on user clicks (clicked), not when its state
        // is set from code.
        m_checkBox->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));
        m_checkBox->adjustSize();
        m_checkBox->move(15, 15);
        m_checkBox->raise();
        connect(m_checkBox, &QCheckBox::clicked, this, &FaceShowPictrueWdt::checkStateChanged);
    }
    // The grid has no parent until AddRow places it, so the destructor deletes it only in that
    // case.
    m_rowGrid = new QGridLayout;
    // The tile is 2 px wider and taller than a picture, matching the 2 px border drawn on
    // picFrame.
    SetPictureSize(180, 186);
}

FaceShowPictrueWdt::~FaceShowPictrueWdt()
{
    // A grid never placed in the text area has no owner but this tile.
    if (!m_rowGridPlaced)
        delete m_rowGrid;
    delete ui;
}

void FaceShowPictrueWdt::SetSelected(bool selected)
{
    setStyleSheet(QLatin1String(selected ? kCurrentFrame : kPlainFrame));
}

void FaceShowPictrueWdt::SetPictureSize(int width, int height)
{
    m_pictureWidth = width;
    m_pictureHeight = height;
    setFixedSize(width + 2, height + 2);
}

QLabel* FaceShowPictrueWdt::AddPictureLabel(const QPixmap& picture)
{
    auto* label = new QLabel(this);
    // The label takes the picture size current at this moment, so later SetPictureSize calls leave
    // it as it is.
    label->setFixedSize(m_pictureWidth, m_pictureHeight);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->horizontalLayout->addWidget(label);
    ShowAdded(label);
    m_pictureLabels.append(label);
    return label;
}

void FaceShowPictrueWdt::ShowAdded(QWidget* label)
{
    // A label added to a tile already shown is shown now, not on the next
    // pass of the event loop, so the tile's size counts it at once.
    if (isVisible())
        label->show();
}

void FaceShowPictrueWdt::SetContent(const QList<QPixmap>& pictures, const QStringList& texts)
{
    for (const QPixmap& picture : pictures)
        AddPictureLabel(picture);
    for (const QString& text : texts) {
        if (!text.isEmpty())
            AddTextLabel(text);
    }
    // Labels created after the check box stack above it, so it is raised to stay visible in the
    // corner.
    if (m_checkBox)
        m_checkBox->raise();
}

void FaceShowPictrueWdt::AddTextLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Under the lines already there, as SetContent placed them.
    if (m_textLabels.isEmpty())
        ui->verticalLayout->addWidget(label);
    else
        ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(m_textLabels.last()) + 1, label);
    ShowAdded(label);
    m_textLabels.append(label);
}

void FaceShowPictrueWdt::ReplaceTexts(const QStringList& texts)
{
    // Empty lines are dropped before refilling, as SetContent does, so the label counts match.
    QStringList shown;
    for (const QString& text : texts) {
        if (!text.isEmpty())
            shown << text;
    }
    RefillTileLabels(m_textLabels, shown, &QLabel::setText, [this](const QString& text) { AddTextLabel(text); });
}

void FaceShowPictrueWdt::ReplacePictures(const QList<QPixmap>& pictures)
{
    RefillTileLabels(m_pictureLabels, pictures, &QLabel::setPixmap, [this](const QPixmap& picture) { AddPictureLabel(picture); });
    if (m_checkBox)
        m_checkBox->raise();
}

void FaceShowPictrueWdt::AddAlarmSourceRow(const QString& source)
{
    AddRow(0, tr("Alarm Source"), source);
}

void FaceShowPictrueWdt::AddTimeRow(const QString& time)
{
    AddRow(1, tr("Time"), time);
}

void FaceShowPictrueWdt::AddRow(int row, const QString& title, const QString& value)
{
    // A row whose value label exists only has its text changed; the title stays as it was first
    // set.
    if (row < m_rowValues.size() && m_rowValues[row]) {
        m_rowValues[row]->setText(value);
        return;
    }
    // Missing rows are padded with nullptr, so AddTimeRow called first leaves row 0 empty until
    // AddAlarmSourceRow fills it.
    while (m_rowValues.size() <= row)
        m_rowValues.append(nullptr);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* valueLabel = new QLabel(value, this);
    valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rowGrid->addWidget(titleLabel, row, 0);
    m_rowGrid->addWidget(valueLabel, row, 1);
    ShowAdded(titleLabel);
    ShowAdded(valueLabel);
    m_rowValues[row] = valueLabel;
    if (!m_rowGridPlaced) {
        // addLayout makes the text column own the grid, which is why m_rowGridPlaced changes what
        // the destructor deletes.
        ui->verticalLayout->addLayout(m_rowGrid);
        m_rowGridPlaced = true;
    }
}

#include "moc_face_show_pictrue_wdt.cpp"
