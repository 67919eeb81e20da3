#pragma once
// The fisheye mode window of a pane grid: the camera mount and the dewarped
// display mode of the selected fisheye pane. The grid owns one, binds it to a
// pane and forwards its choice to the pane. Here it keeps and reports the
// chosen mount and mode; its picture buttons come with the fisheye features.

#include <QDialog>
#include <QMetaType>

#include "records_video.h"

class QLabel;

Q_DECLARE_METATYPE(FISHEYE_FIX_MODE_E)
Q_DECLARE_METATYPE(FISHEYE_PTZ_MODE_E)

class CFisheyeEx : public QDialog {
    Q_OBJECT

public:
    explicit CFisheyeEx(QWidget* parent = nullptr);

    // The library's modes of the pane; emits nothing.
    void SetFisheyeMode(int mount, int mode);
    void SetPane(int paneIndex, const QString& title);
    int GetMount() const { return m_nMount; }
    int GetMode() const { return m_nMode; }
    QString GetTitle() const { return m_strTitle; }

    // The grid's open flag and the pane the window serves.
    bool m_bOpen = false;
    int m_nPaneIndex = -1;

signals:
    void fisheye_fixptzmode(int paneIndex, FISHEYE_FIX_MODE_E mount, FISHEYE_PTZ_MODE_E mode, bool on);

private:
    int m_nMount = FISHEYE_FIX_CEILING;
    int m_nMode = FISHEYE_PTZ_ORIGINAL;
    QString m_strTitle;
    QLabel* m_pTitle;
};
