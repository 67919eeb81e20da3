/*
 * Gathers the generated form's separately named controls into indexed arrays, so callers can loop
 * over the six image sliders with their value labels and over the three stream columns. The base
 * setupUi must run first, because the member pointers read here are only set by it. Each stream
 * entry is filled by position in StreamControls' field order, so the initializer order must match
 * the struct's members.
 */
#include "camcfg/dev_encode_cfg_form.h"

void CDevEncodeCfgForm::setupUi(QDialog* dialog)
{
    Ui::CDevEncodeCfg::setupUi(dialog);
    QSlider* const s[kSliders] = { oBrightnessSlider, oSaturationSlider, oContrastSlider, oSharpnessSlider,
        oReduction2DSlider, oReduction3DSlider };
    QLabel* const l[kSliders] = { oBrightnesslabel, oSaturationlabel, oContrastlabel, oSharpnesslabel,
        oReduction2Dlabel, oReduction3Dlabel };
    for (int i = 0; i < kSliders; ++i) {
        sliders[i] = s[i];
        sliderLabels[i] = l[i];
    }
    // The I-frame edit and GOP combo appear both as single fields and inside their rows, so a
    // whole row can be hidden while the field stays reachable.
    streams[0] = { oMainGroup, oEncodeFormCombo_1, oResolutionCombo_1, oFrameRateCombo_1, oBitRatioEdit_1,
        oEncodeModeCombo_1, oPicQualitySlider_1, oIFrameGapEdit_1, oGopCombo_1, oSmoothingSlider_1, oTandroCombo,
        labelTandro, { oIFrameGapLabel_1, oIFrameGapEdit_1, oIFrameGapHint_1 }, { oGopLabel_1, oGopCombo_1 },
        { oSmoothingLabel_1, oSmoothingSlider_1, oClearEndLabel_1, oSmoothEndLabel_1 } };
    streams[1] = { oSubGroup, oEncodeFormCombo_2, oResolutionCombo_2, oFrameRateCombo_2, oBitRatioEdit_2,
        oEncodeModeCombo_2, oPicQualitySlider_2, oIFrameGapEdit_2, oGopCombo_2, oSmoothingSlider_2, oTandroCombo2,
        labelTandro2, { oIFrameGapLabel_2, oIFrameGapEdit_2, oIFrameGapHint_2 }, { oGopLabel_2, oGopCombo_2 },
        { oSmoothingLabel_2, oSmoothingSlider_2, oClearEndLabel_2, oSmoothEndLabel_2 } };
    streams[2] = { oThirdGroup, oEncodeFormCombo_3, oResolutionCombo_3, oFrameRateCombo_3, oBitRatioEdit_3,
        oEncodeModeCombo_3, oPicQualitySlider_3, oIFrameGapEdit_3, oGopCombo_3, oSmoothingSlider_3, oTandroCombo3,
        labelTandro3, { oIFrameGapLabel_3, oIFrameGapEdit_3, oIFrameGapHint_3 }, { oGopLabel_3, oGopCombo_3 },
        { oSmoothingLabel_3, oSmoothingSlider_3, oClearEndLabel_3, oSmoothEndLabel_3 } };
}
