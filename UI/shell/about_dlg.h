#pragma once
// "About": application name, version and, on a double click on the version,
// the build line; the branding's mobile-app QR code and copyright line.

#include <QPointer>

#include <functional>

#include "kit/dialog_ex.h"

class CCustomizedInfo;
class QLabel;

namespace Ui {
class AboutDlg;
}

class AboutDlg : public DialogEx {
    Q_OBJECT

public:
    explicit AboutDlg(QWidget* parent = nullptr);
    ~AboutDlg() override;

    // Shows what the branding record gives; the constructor applies the
    // installation's record (configuration 900).
    void ApplyBranding(const CCustomizedInfo& info);
    void ShowBuildTime();

    static QString DefaultVersionTag();
    static QString BuildLine();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Opens a link in the system browser; replaceable for tests.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void SetUrlOpener(UrlOpener opener);

public slots:
    void openUrl(QString url);

private:
    Ui::AboutDlg* ui;
    QPointer<QLabel> m_pCopyright;
};
