#pragma once
// The modal "Device Discovery Configuration": automatic discovery or one
// address segment, per discovery panel (search type 0 encoders, 1 decoders).

#include "kit/dialog_ex.h"

namespace Ui {
class DevSearchConfig;
}

class DevSearchConfig : public DialogEx {
    Q_OBJECT

public:
    explicit DevSearchConfig(QWidget* parent = nullptr);
    ~DevSearchConfig() override;

    // Loads the settings of that panel again.
    void SetSearchType(int type);

    static bool IsValidIp(const QString& text);

private slots:
    void on_EnableSection_toggled(bool checked);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnStartChanged(QString s1, QString s2, QString s3, QString s4);
    void OnEndChanged(QString s1, QString s2, QString s3, QString s4);

private:
    void LoadConfig();
    bool SaveConfig();

    Ui::DevSearchConfig* ui;
    int m_searchType = 0;
};
