/*
 * Declares the wall page, which owns the entry list the model points into and implements the base
 * page's hooks over that list.
 */
#pragma once
// The lower half of the network keyboard tab: which keyboard number calls up
// which video wall.

#include <QList>

#include "group/keyboard_cfg_page.h"
#include "records_netkb.h"

class RTWallInfoModelEx;

class KeyboardRTWallCfg : public KeyboardCfgPage {
    Q_OBJECT

public:
    explicit KeyboardRTWallCfg(QWidget* parent = nullptr);

    // Read-only access to the rows as last loaded.
    const QList<CNetKBRTWallInfo>& Entries() const { return m_entries; }
    RTWallInfoModelEx* GetModel() const { return m_pWallModel; }
    // Lets outside code trigger the protected reload.
    void LoadWalls() { LoadEntries(); }

private slots:
    void modifyRTWallIno(const CNetKBRTWallInfo& entry);

protected:
    bool ReactsTo(long long kind) const override;
    void LoadEntries() override;
    void ClearEntries() override { m_entries.clear(); }
    int EntryCount() const override { return m_entries.size(); }
    int NumberAt(int i) const override { return m_entries.at(i).number; }
    void RemoveEntryAt(int i) override { m_entries.removeAt(i); }
    int RemoveInService(int number) override;
    void AddEntries() override;
    void EditEntry(int number, const QList<int>& taken) override;

private:
    // RTWallInfoModelEx reads its rows through a pointer to this list, so a replaced list shows up
    // at the next Refresh.
    QList<CNetKBRTWallInfo> m_entries;
    RTWallInfoModelEx* m_pWallModel;
    // The last entry sent by the edit dialog. EditEntry reads it only after exec returns Accepted.
    CNetKBRTWallInfo m_pending;
};
