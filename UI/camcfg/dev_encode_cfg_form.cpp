#include "camcfg/dev_encode_cfg_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kit/custom_edit.h"
#include "kit/widget_title.h"

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CDevEncodeCfg", text);
}

// Row labels keep their width at least; a longer translation widens them instead of being cut.
QLabel* Label(QWidget* parent, const QString& name, const QString& text, int w, int h)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setMinimumWidth(w);
    label->setFixedHeight(h);
    return label;
}

QSlider* Slider(QWidget* parent, const QString& name, int min, int max)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(min, max);
    slider->setPageStep(1);
    return slider;
}

QComboBox* Combo(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setFixedSize(160, 25);
    return combo;
}

void BuildImageTab(CDevEncodeCfgForm& f)
{
    auto* container = new QWidget(f.oImageTab);
    container->setObjectName(QStringLiteral("layoutWidget1"));
    container->setGeometry(9, 9, 368, 500);
    auto* column = new QVBoxLayout(container);
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 0);
    f.frame_image = new QFrame(container);
    f.frame_image->setObjectName(QStringLiteral("frame_image"));
    f.frame_image->setFixedSize(366, 206);
    f.frame_image->setLineWidth(1);
    column->addWidget(f.frame_image);
    auto* group = new QGroupBox(QCoreApplication::translate("CDevEncodeCfg", "Image Enhancement"), container);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* rows = new QVBoxLayout(group);
    rows->setSpacing(6);
    rows->setContentsMargins(11, 11, 11, 11);
    static const char* const kNames[][3] = {
        { "oBrightnesslabel", QT_TRANSLATE_NOOP("CDevEncodeCfg", "Brightness"), "oBrightnessSlider" },
        { "oSaturationlabel", QT_TRANSLATE_NOOP("CDevEncodeCfg", "Saturation"), "oSaturationSlider" },
        { "oContrastlabel", QT_TRANSLATE_NOOP("CDevEncodeCfg", "Contrast"), "oContrastSlider" },
        { "oSharpnesslabel", QT_TRANSLATE_NOOP("CDevEncodeCfg", "Sharpness"), "oSharpnessSlider" },
        { "oReduction2Dlabel", QT_TRANSLATE_NOOP("CDevEncodeCfg", "2D Noise Reduction"), "oReduction2DSlider" },
        { "oReduction3Dlabel", QT_TRANSLATE_NOOP("CDevEncodeCfg", "3D Noise Reduction"), "oReduction3DSlider" },
    };
    for (int i = 0; i < CDevEncodeCfgForm::kSliders; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        f.sliderLabels[i] = Label(group, QLatin1String(kNames[i][0]), Tr(kNames[i][1]), 120, 25);
        f.sliders[i] = Slider(group, QLatin1String(kNames[i][2]), 0, 255);
        f.sliders[i]->setSingleStep(0);
        f.sliders[i]->setFixedSize(200, 25);
        row->addWidget(f.sliderLabels[i]);
        row->addWidget(f.sliders[i]);
        rows->addLayout(row);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(Label(group, QStringLiteral("oImageRotationlabel"), QCoreApplication::translate("CDevEncodeCfg", "Image Rotation"), 120, 25));
    f.oMirrorCombox = new QComboBox(group);
    f.oMirrorCombox->setObjectName(QStringLiteral("oMirrorCombox"));
    f.oMirrorCombox->setFixedSize(200, 25);
    row->addWidget(f.oMirrorCombox);
    rows->addLayout(row);
    column->addWidget(group);
    column->addStretch(1);
}

void BuildStream(CDevEncodeCfgForm& f, int s)
{
    static const char* const kContainers[] = { "layoutWidget4", "layoutWidget2", "layoutWidget3" };
    static const char* const kGroups[] = { "oMainGroup", "oSubGroup", "oThirdGroup" };
    static const char* const kTitles[] = { QT_TRANSLATE_NOOP("CDevEncodeCfg", "Main Stream"),
        QT_TRANSLATE_NOOP("CDevEncodeCfg", "Enable Sub Stream"), QT_TRANSLATE_NOOP("CDevEncodeCfg", "Enable Third Stream") };
    static const int kX[] = { 11, 328, 644 };
    StreamControls& c = f.streams[s];
    const QString n = QString::number(s + 1);
    const QString tandroSuffix = s == 0 ? QString() : n;
    auto* container = new QWidget(f.oEncodeTab);
    container->setObjectName(QLatin1String(kContainers[s]));
    container->setGeometry(kX[s], 11, 310, 436);
    auto* outer = new QVBoxLayout(container);
    outer->setContentsMargins(0, 0, 0, 0);
    c.group = new QGroupBox(Tr(kTitles[s]), container);
    c.group->setObjectName(QLatin1String(kGroups[s]));
    c.group->setCheckable(s != 0);
    outer->addWidget(c.group);
    outer->addStretch(1);
    auto* grid = new QGridLayout(c.group);
    grid->setHorizontalSpacing(6);
    int row = 0;
    grid->setContentsMargins(6, 9, 6, 9);
    // An edit shares its cell with its range hint, so the column stays 160 wide.
    auto addRow = [&](const QString& labelName, const QString& text, QWidget* control, QWidget* extra = nullptr) {
        QLabel* label = Label(c.group, labelName, text, 110, 25);
        grid->addWidget(label, row, 0);
        if (extra) {
            auto* cell = new QHBoxLayout;
            cell->setSpacing(6);
            cell->addWidget(control);
            cell->addWidget(extra);
            cell->addStretch(1);
            grid->addLayout(cell, row, 1);
        } else {
            grid->addWidget(control, row, 1);
        }
        ++row;
        return label;
    };
    c.format = Combo(c.group, QStringLiteral("oEncodeFormCombo_") + n);
    addRow(QStringLiteral("oEncodeFormLabel_") + n, QCoreApplication::translate("CDevEncodeCfg", "Compression"), c.format);
    c.resolution = Combo(c.group, QStringLiteral("oResolutionCombo_") + n);
    addRow(QStringLiteral("oResolutionLabel_") + n, QCoreApplication::translate("CDevEncodeCfg", "Resolution"), c.resolution);
    c.frameRate = Combo(c.group, QStringLiteral("oFrameRateCombo_") + n);
    addRow(QStringLiteral("oFrameRateLabel_") + n, QCoreApplication::translate("CDevEncodeCfg", "Frame Rate(fps)"), c.frameRate);
    c.bitRate = new CustomEdit(c.group);
    c.bitRate->setObjectName(QStringLiteral("oBitRatioEdit_") + n);
    c.bitRate->setFixedSize(60, 25);
    addRow(QStringLiteral("oBitRatioLabel_") + n, QCoreApplication::translate("CDevEncodeCfg", "Bit Rate(Kbps)"), c.bitRate,
        Label(c.group, QStringLiteral("oBitRatioHint_") + n, QCoreApplication::translate("CDevEncodeCfg", "[128 ~ 16384]"), 80, 25));
    c.mode = Combo(c.group, QStringLiteral("oEncodeModeCombo_") + n);
    addRow(QStringLiteral("oEncodeModeLabel_") + n, QCoreApplication::translate("CDevEncodeCfg", "Bitrate Type"), c.mode);
    c.quality = Slider(c.group, QStringLiteral("oPicQualitySlider_") + n, 1, 9);
    c.quality->setFixedSize(160, 25);
    addRow(QStringLiteral("oPicQualityLabel_") + n, QCoreApplication::translate("CDevEncodeCfg", "Image Quality"), c.quality);
    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(QCoreApplication::translate("CDevEncodeCfg", "Quality"), c.group));
    ends->addStretch(1);
    ends->addWidget(new QLabel(QCoreApplication::translate("CDevEncodeCfg", "Bit Rate"), c.group));
    grid->addLayout(ends, row++, 1);
    c.iFrame = new CustomEdit(c.group);
    c.iFrame->setObjectName(QStringLiteral("oIFrameGapEdit_") + n);
    c.iFrame->setFixedSize(60, 25);
    QLabel* hint = Label(c.group, QStringLiteral("oIFrameGapHint_") + n, QCoreApplication::translate("CDevEncodeCfg", "[5 ~ 250]"), 80, 25);
    c.iFrameRow[0] = addRow(QStringLiteral("oIFrameGapLabel_") + n, QCoreApplication::translate("CDevEncodeCfg", "I Frame Interval"), c.iFrame, hint);
    c.iFrameRow[1] = c.iFrame;
    c.iFrameRow[2] = hint;
    c.gop = Combo(c.group, QStringLiteral("oGopCombo_") + n);
    c.gopRow[0] = addRow(QStringLiteral("oGopLabel_") + n, QCoreApplication::translate("CDevEncodeCfg", "GOP"), c.gop);
    c.gopRow[1] = c.gop;
    c.smoothing = Slider(c.group, QStringLiteral("oSmoothingSlider_") + n, 1, 9);
    c.smoothing->setFixedSize(160, 25);
    c.smoothingRow[0] = addRow(QStringLiteral("oSmoothingLabel_") + n, QCoreApplication::translate("CDevEncodeCfg", "Smoothing"), c.smoothing);
    c.smoothingRow[1] = c.smoothing;
    auto* smoothEnds = new QHBoxLayout;
    c.smoothingRow[2] = new QLabel(QCoreApplication::translate("CDevEncodeCfg", "Clear"), c.group);
    c.smoothingRow[3] = new QLabel(QCoreApplication::translate("CDevEncodeCfg", "Smooth"), c.group);
    smoothEnds->addWidget(c.smoothingRow[2]);
    smoothEnds->addStretch(1);
    smoothEnds->addWidget(c.smoothingRow[3]);
    grid->addLayout(smoothEnds, row++, 1);
    c.tandro = Combo(c.group, QStringLiteral("oTandroCombo") + tandroSuffix);
    c.tandroLabel = addRow(QStringLiteral("labelTandro") + tandroSuffix, QCoreApplication::translate("CDevEncodeCfg", "Tandro"), c.tandro);
    grid->setRowStretch(row, 1);
}

} // namespace

void CDevEncodeCfgForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("CDevEncodeCfg"));
    dialog->resize(965, 606);
    dialog->setMinimumSize(965, 580);
    dialog->setMaximumWidth(965);
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(6);
    layout->setContentsMargins(1, 1, 1, 1);
    widget = new WidgetTitle(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    layout->addWidget(widget);
    oNvrChanlistcombo = new QComboBox(dialog);
    oNvrChanlistcombo->setObjectName(QStringLiteral("oNvrChanlistcombo"));
    oNvrChanlistcombo->setFixedWidth(260);
    layout->addWidget(oNvrChanlistcombo);
    tabWidget = new QTabWidget(dialog);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(tabWidget, 1);

    oImageTab = new QWidget;
    oImageTab->setObjectName(QStringLiteral("oImageTab"));
    BuildImageTab(*this);
    tabWidget->addTab(oImageTab, QCoreApplication::translate("CDevEncodeCfg", "Image"));

    oEncodeTab = new QWidget;
    oEncodeTab->setObjectName(QStringLiteral("oEncodeTab"));
    for (int s = 0; s < kStreams; ++s)
        BuildStream(*this, s);
    oEncodeCfgBtn = new QPushButton(QCoreApplication::translate("CDevEncodeCfg", "Save"), oEncodeTab);
    oEncodeCfgBtn->setObjectName(QStringLiteral("oEncodeCfgBtn"));
    oEncodeCfgBtn->setGeometry(870, 450, 75, 23);
    tabWidget->addTab(oEncodeTab, QCoreApplication::translate("CDevEncodeCfg", "Encoding"));

    oOsdTab = new QWidget;
    oOsdTab->setObjectName(QStringLiteral("oOsdTab"));
    oNvrChanelgroup = new QGroupBox(oOsdTab);
    oNvrChanelgroup->setObjectName(QStringLiteral("oNvrChanelgroup"));
    oPeocountCbx = new QCheckBox(QCoreApplication::translate("CDevEncodeCfg", "Count People"), oNvrChanelgroup);
    oPeocountCbx->setObjectName(QStringLiteral("oPeocountCbx"));
    tabWidget->addTab(oOsdTab, QCoreApplication::translate("CDevEncodeCfg", "OSD"));
    tabWidget->setCurrentWidget(oOsdTab);

    QMetaObject::connectSlotsByName(dialog);
}
