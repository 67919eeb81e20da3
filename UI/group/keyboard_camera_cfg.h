/*
 * Declares the camera page, which feeds KeyboardCfgPage's entry hooks from a list of
 * CNetKBCameraInfo held in m_entries.
 */
#pragma once
// The upper half of the network keyboard tab: which keyboard number calls up
// which camera, on which stream.

#include <QList>

#include "group/keyboard_cfg_page.h"
#include "records_netkb.h"

class CameraInfoModelEx;

class KeyboardCameraCfg : public KeyboardCfgPage {
    Q_OBJECT

public:
    explicit KeyboardCameraCfg(QWidget* parent = nullptr);

    const QList<CNetKBCameraInfo>& Entries() const { return m_entries; }
    CameraInfoModelEx* GetModel() const { return m_pCameraModel; }
    // Public way in to the protected reload.
    void LoadCameras() { LoadEntries(); }

private slots:
    void modifyCameraIno(const CNetKBCameraInfo& entry);

protected:
    bool ReactsTo(long long kind) const override;
    // True makes Start also subscribe to device events, so renamed cameras repaint.
    bool ShowsChannelNames() const override { return true; }
    void LoadEntries() override;
    void ClearEntries() override { m_entries.clear(); }
    int EntryCount() const override { return m_entries.size(); }
    // Indexes follow m_entries' list order, not the table's sorted order.
    int NumberAt(int i) const override { return m_entries.at(i).number; }
    void RemoveEntryAt(int i) override { m_entries.removeAt(i); }
    int RemoveInService(int number) override;
    void AddEntries() override;
    void EditEntry(int number, const QList<int>& taken) override;

private:
    QList<CNetKBCameraInfo> m_entries;
    CameraInfoModelEx* m_pCameraModel;
    CNetKBCameraInfo m_pending;
};
