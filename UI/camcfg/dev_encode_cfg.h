#pragma once
// The camera configuration dialog: a device's camera (its only one, or an
// online channel of a recorder), its image values applied at once beside the
// live picture, and the encoding of its streams saved on request. The OSD page
// (contents, areas over a live preview, style; every change written at once)
// is built but kept out of the tabs.

#include <list>

#include <QDialog>
#include <QPoint>

#include "records_camcfg.h"
#include "records_device.h"
#include "records_osd.h"

class CDevEncodeCfgForm;
class QComboBox;
class TableRowDataOsd;

class CDevEncodeCfg : public QDialog {
    Q_OBJECT

public:
    explicit CDevEncodeCfg(QWidget* parent = nullptr);
    ~CDevEncodeCfg() override;

    // Chooses the channel and loads the Image tab; call once before exec().
    void SetDevice(CDeviceBean& device);

    CDevEncodeCfgForm* Form() const { return ui; }
    long long WorkingChannel() const { return m_chnId; }
    // The stream list as the last load or Save left it.
    const tagVideoStreamInfoList& StreamList() const { return m_streams; }

    // The OSD records as the last load or write left them.
    const tagOsdContent& OsdContent() const { return m_osdContent; }
    const tagOsdContentStyle& OsdStyle() const { return m_osdStyle; }
    TableRowDataOsd* OsdRow(int row) const { return row >= 0 && row < kOsdRows ? m_osdRows[row] : nullptr; }
    long long SelectedOsdArea() const { return m_selectedArea; }

    // Loads; 0 or 1 when the settings could not be read.
    int LoadImageTab();
    int LoadEncodeTab();
    int LoadOsdTab();
    void ApplyImageSettings();
    void ApplyEncodeSettings();

    void resetMainFrameRateList(int maxRate) { ResetFrameRateList(0, maxRate); }
    void resetSubFrameRateList(int maxRate) { ResetFrameRateList(1, maxRate); }
    void resetThirdFrameRateList(int maxRate) { ResetFrameRateList(2, maxRate); }

private slots:
    void closeWdtSlot();
    void brightReleaseSlot() { SliderReleased(0); }
    void brightPressSlot() { SliderPressed(0); }
    void brightChangedSlot() { ApplyImageSettings(); }
    void saturationReleaseSlot() { SliderReleased(1); }
    void saturationPressSlot() { SliderPressed(1); }
    void saturationChangedSlot() { ApplyImageSettings(); }
    void contrastReleaseSlot() { SliderReleased(2); }
    void contrastPressSlot() { SliderPressed(2); }
    void contrastChangedSlot() { ApplyImageSettings(); }
    void sharpReleaseSlot() { SliderReleased(3); }
    void sharpPressSlot() { SliderPressed(3); }
    void sharpChangedSlot() { ApplyImageSettings(); }
    void denoise2DReleaseSlot() { SliderReleased(4); }
    void denoise2DPressSlot() { SliderPressed(4); }
    void denoise2DChangedSlot() { ApplyImageSettings(); }
    void denoise3DReleaseSlot() { SliderReleased(5); }
    void denoise3DPressSlot() { SliderPressed(5); }
    void denoise3DChangedSlot() { ApplyImageSettings(); }
    void mirrorChangedSlot() { ApplyImageSettings(); }

    void encFmt_1_ChangedSlot() { FormatChanged(0); }
    void encMode_1_ChangedSlot() { ModeChanged(0); }
    void resolution_1_ChangedSlot() { ResetBitRate(0); }
    void frameRate_1_ChangedSlot() { ResetBitRate(0); }
    void tandroSet_1_ChangedSlot() { TandroChanged(0); }
    void resetMainbyteByOtherparameter() { ResetBitRate(0); }
    void encFmt_2_ChangedSlot() { FormatChanged(1); }
    void encMode_2_ChangedSlot() { ModeChanged(1); }
    void resolution_2_ChangedSlot() { ResetBitRate(1); }
    void frameRate_2_ChangedSlot() { ResetBitRate(1); }
    void tandroSet_2_ChangedSlot() { TandroChanged(1); }
    void resetSubbyteByOtherparameter() { ResetBitRate(1); }
    void encFmt_3_ChangedSlot() { FormatChanged(2); }
    void encMode_3_ChangedSlot() { ModeChanged(2); }
    void resolution_3_ChangedSlot() { ResetBitRate(2); }
    void frameRate_3_ChangedSlot() { ResetBitRate(2); }
    void tandroSet_3_ChangedSlot() { TandroChanged(2); }
    void resetThirdbyteByOtherparameter() { ResetBitRate(2); }
    void onSubStateChanged(bool checked);
    void onThirdStateChanged(bool checked);

    void OnChannelChanged(int index);
    void on_oEncodeCfgBtn_clicked();

    void onAreaChanged();
    void OnCurAreaPosChanged();
    void onShowNameStateChanged() { onContentChanged(); }
    void onTimeStateChanged() { onContentChanged(); }
    void onPeocountStateChanged() { onContentChanged(); }
    void onEditingFinished();
    void OnSelectionAreaChanged();
    void OnCellClicked(int nRow);
    void OnAreaAlignChanged();
    void OnAreaPosChanged(ulong area, QPoint pos);

    void OnTabIndexChanged(int index);

    void onContentChanged();
    void onStyleChanged();

private:
    void FillChannelCombo();
    void DisconnectTabSignals();
    void ConnectImageSignals();
    void SliderPressed(int slider);
    void SliderReleased(int slider);
    void FillEncodeControls();
    void InitEncodeModeLists();
    void ConnectEncodeSignals();
    void CollectEncodeSettings();
    void ResetFrameRateList(int stream, int maxRate);
    void FormatChanged(int stream);
    void ModeChanged(int stream);
    void TandroChanged(int stream);
    void ResetBitRate(int stream);
    void PlayImagePreview();
    void Fail(const QString& text);

    // OSD tab (dev_encode_cfg_osd.cpp).
    enum { kOsdRows = 8 };
    void InitOsdTab();
    bool IsOsdSupported() const;
    void ShowOsdWidgets(bool show);
    void ConnectOsdControls(bool connected);
    void FillOsdCombos();
    void BuildOsdRows();
    void FillOsdRows();
    void ClearOsdRows();
    int OsdRowCount() const;
    bool IsChannelChoice() const;
    void WriteRowToSlot(TableRowDataOsd* row, const QString& text, tagOsdSlot& slot) const;
    void ShowOsdAreas();
    bool SendOsdContent();

    CDevEncodeCfgForm* ui;
    long long m_chnId = 0; // kept 64-bit: the service's channel ids use the high word
    CImageBean m_image;
    CDeviceBean m_device;
    std::list<CChannelBean> m_deviceChannels;
    std::list<CChannelBean> m_offeredChannels;
    bool m_imageLoaded = false;
    bool m_encodeLoaded = false;
    bool m_loading = false;
    long long m_playingChn = 0; // what the Image preview plays; 0 nothing
    tagVideoStreamInfoList m_streams;
    tagVideoStreamInfoList m_loadedStreams; // as read, for fields the lists do not offer
    tagVideoCapabilityInfo m_capability;
    long long m_maxFrameRate[3] = { 30, 30, 30 };
    long long m_maxMjpegRate[3] = { 5, 5, 5 };

    tagOsdCapabilities m_osdCap;
    tagOsdContent m_osdContent;
    tagOsdContentStyle m_osdStyle;
    TableRowDataOsd* m_osdRows[kOsdRows] = {};
    QPoint m_osdAreaPos[OSD_PREVIEW_AREAS];
    long long m_selectedArea = -1;
    long long m_osdPlayingChn = 0; // what the OSD preview plays; 0 nothing
    bool m_osdLoaded = false;
    bool m_peopleCounting = false;
};
