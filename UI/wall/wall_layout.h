#pragma once
// The bar under a screen binding grid: unbind all, bind all, splice and
// unsplice. The dialog that embeds it connects the buttons.

#include <QWidget>

namespace Ui {
class WallLayout;
}

class WallLayout : public QWidget {
    Q_OBJECT

public:
    explicit WallLayout(QWidget* parent = nullptr);
    ~WallLayout() override;

    void ShowBindButtons();
    void UpdateSpliceButtons(bool supported, bool spliced, bool enabled);

    Ui::WallLayout* ui;
};
