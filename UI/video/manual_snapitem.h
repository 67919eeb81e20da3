#pragma once
// One tile of the manual snapshot preview: the picture small, its folder and
// name, a selection box, and Save and Copy for this picture alone. The tile
// writes a JPEG copy of the picture beside it, so that either format can be
// saved; closing the preview deletes both.

#include <QString>
#include <QWidget>

class QCheckBox;

namespace Ui {
class ManualSnapItem;
}

class ManualSnapItem : public QWidget {
    Q_OBJECT

public:
    enum Format { FORMAT_BMP = 0, FORMAT_JPEG = 1 };

    explicit ManualSnapItem(const QString& path, QWidget* parent = nullptr);
    ~ManualSnapItem() override;

    QCheckBox* CheckBox() const { return m_pCheck; }
    bool IsChecked() const;
    QString GetPath() const { return m_strPath; }
    QString GetJpegPath() const { return m_strJpegPath; }
    // The file Save and Copy use: the JPEG copy for JPEG, the picture otherwise.
    QString GetCurrentPath() const { return m_strCurPath; }
    int GetFormat() const { return m_nFormat; }
    QString GetRemark() const { return m_strRemark; }

    // The failure message of a save of several pictures (nothing when none failed).
    static void ShowSaveFailures(int failed, int total);
    // Asks for the folder to save into, starting in the configured picture
    // folder; empty when the operator cancelled.
    static QString AskSaveFolder(QWidget* parent);

signals:
    void Checked_Changed(int state);

public slots:
    // Copies the current file into the folder; false when the folder is
    // missing or the copy failed (a file of that name is never replaced).
    bool SavePic(QString folder);
    void SetPicFormat(int format);
    void SetPicMarks(QString remark);
    void DeleteOriginalImage();

private slots:
    void on_btnsave_clicked();
    void on_btncopy_clicked();
    void CheckedChanged(int state);

private:
    // The remark goes into JPEG pictures only.
    void WriteRemark();

    QCheckBox* m_pCheck = nullptr;
    QString m_strPath;
    QString m_strJpegPath;
    Ui::ManualSnapItem* ui;
    QString m_strCurPath;
    int m_nFormat = FORMAT_JPEG;
    QString m_strRemark;
};
