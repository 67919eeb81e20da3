#pragma once
// The home page (page 0): the operator's modules as large tiles in the
// Common area and small icons in the Basic area. Buttons are dragged between
// and within the areas; the arrangement is kept per user in config.ini.

#include <QList>

#include "kit/page_form.h"
#include "shell/module_btn.h"

class DropFrame;
class IconBtn;
class QButtonGroup;
class QGridLayout;

namespace Ui {
class CustomForm;
}

class CustomForm : public PageForm {
    Q_OBJECT

public:
    explicit CustomForm(QWidget* parent = nullptr);
    ~CustomForm() override;

    // The main window's gate; buttons it refuses are neither shown nor saved.
    void SetButtonGate(ModuleGate gate) { m_gate = std::move(gate); }

    // The arrangement of the logged-in user's group of config.ini (the main
    // window names the group), filtered by the gate.
    void LoadBtnConfig(const QString& userGroup);
    // Writes the arrangement into that group; false when it could not be written.
    bool SaveBtnConfig(const QString& userGroup);

    void InitPage() override;
    void UpdateBtnLayout();

    const QList<int>& CommonList() const { return m_listCommon; }
    const QList<int>& BasicList() const { return m_listBasic; }
    ModuleBtn* Tile(int button);
    IconBtn* Icon(int button);
    DropFrame* CommonArea() const;
    DropFrame* BasicArea() const;

    // At most this many tiles can be dropped into the Common area.
    static const int kMaxCommonDrops = 8;

signals:
    // A tile or icon was clicked; the main window opens the module.
    void module_clicked(int button);

public slots:
    void OnAddBtnToBaseFrame(PAGE_BTN_E enId);
    void OnAddBtnToNormalFrame(PAGE_BTN_E enId);
    void changeBaseBtnPos(PAGE_BTN_E enId);
    void changeNormalBtnPos(PAGE_BTN_E enId);

private:
    // Position in the area's list of the button at the last drop point, or -1.
    int IndexAtDrop(DropFrame* area, QGridLayout* grid) const;
    void EnsureButtons();

    Ui::CustomForm* ui;
    ModuleBtn* m_tiles[PAGE_BTN_COUNT] = {};
    IconBtn* m_icons[PAGE_BTN_COUNT] = {};
    QButtonGroup* m_pTileGroup = nullptr;
    QButtonGroup* m_pIconGroup = nullptr;
    QList<int> m_listCommon;
    QList<int> m_listBasic;
    ModuleGate m_gate;
};
