#pragma once
// The manual snapshot preview: every picture a pane or a grid takes while it
// is open arrives as a tile. The operator ticks tiles, picks JPEG or BMP,
// saves the ticked pictures into a folder, or saves or copies one picture.
// Closing it deletes every picture taken for it; only saved copies remain.
//
// The dialog takes no pictures: showing it emits start_Snap, and its owner
// hands each new picture's path to OnGetSnapItem.

#include <QList>
#include <QString>

#include <functional>

#include "kit/dialog_ex.h"

class CSnapshotParam;
class ManualSnapItem;

namespace Ui {
class ManualSnap;
}

class ManualSnap : public DialogEx {
    Q_OBJECT

public:
    // format: the configured snapshot format, 0 BMP, 1 JPEG.
    explicit ManualSnap(int format, QWidget* parent = nullptr);
    ~ManualSnap() override;

    // Runs a preview modally for an owner in Manual snapshot mode. The pictures
    // are taken as BMP while it runs (the stored format is 0), and the
    // configured format is stored again however the preview ends. `wire`
    // connects the owner's snapshot routine and its pictures to the dialog.
    static void RunPreview(CSnapshotParam settings, const std::function<void(ManualSnap&)>& wire);

    const QList<ManualSnapItem*>& GetItems() const { return m_items; }
    QString GetPictureFolder() const { return m_strFolder; }

signals:
    void start_Snap();

public slots:
    // Adds a tile for the picture; rewrites the caller's path to native separators.
    void OnGetSnapItem(QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnSetSelectAll(int state);
    void on_btnsaveselected_clicked();
    void OnSetItemFormat(bool checked);
    void SetItemMarks();
    void CheckSelectAll(int state);
    void DeletePicture();

private:
    // The remarks are written into JPEG pictures only: shown while JPEG is chosen.
    void ShowRemarks();

    Ui::ManualSnap* ui;
    QList<ManualSnapItem*> m_items;
    int m_nRow = 0;
    int m_nColumn = 0;
    QString m_strFolder;
};
