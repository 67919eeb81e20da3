/*
 * Declares the dialog that collects checked channel ids for one folder. The owner connects
 * add_channels to receive them, and GetChannelPanel gives access to the tree for further setup.
 */
#pragma once
// "Select Channels": checks channels for one favourites folder, at most 1024.

#include <QList>

#include "kit/dialog_ex.h"
#include "svc_types.h"

class CollChnPanel;

class AddChannelDialog : public DialogEx {
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 1024;

    AddChannelDialog(ORG_ID folder, int moduleType, QWidget* parent = nullptr);

    CollChnPanel* GetChannelPanel() const { return m_pChannels; }

signals:
    void add_channels(ORG_ID folder, QList<CHN_ID>& ids);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    CollChnPanel* m_pChannels = nullptr;
    ORG_ID m_folder;
};
