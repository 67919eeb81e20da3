#pragma once
// Module page 14, device management: the "Device" tab with a list of device
// kinds beside their pages (encoding devices, decoders and, as the branding
// offers them, cloud devices and network keyboards), and the "Group" tab with
// the camera groups beside the cameras of the picked group.

#include <QList>
#include <QString>

#include "kit/page_form.h"

class CCustomizedInfo;
class DevCloud;
class DevDecoder;
class DevEncode;
class DevManageGroup;
class GroupShowDev;
class QListWidget;
class QStackedWidget;
class QTabWidget;

namespace Ui {
class DevManageForm;
}

class DevManageForm : public PageForm {
    Q_OBJECT

public:
    enum StackPage { PageEncode = 0, PageDecoder = 1, PageCloud = 2, PageKeyboard = 3 };
    struct KindEntry {
        QString text;
        QString icon;
        StackPage page;
    };
    // The kinds the list offers: encoding and decoding devices always, cloud
    // devices and network keyboards when the branding's switch is exactly 1.
    static QList<KindEntry> KindEntries(const CCustomizedInfo& branding);

    explicit DevManageForm(QWidget* parent = nullptr);
    ~DevManageForm() override;

    // Rights of the logged-in user on every tab.
    void InitPage() override;

    QTabWidget* GetTabWidget() const { return m_pTabs; }
    QListWidget* GetKindList() const;
    QStackedWidget* GetStack() const;
    DevEncode* GetEncodeTab() const;
    DevDecoder* GetDecoderTab() const;
    DevManageGroup* GetGroupList() const;
    GroupShowDev* GetGroupView() const;

private slots:
    void OnKindChanged(int row);

private:
    Ui::DevManageForm* ui;
    QTabWidget* m_pTabs;
};
