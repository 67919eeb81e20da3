#pragma once
// The overview in the canvas's corner: a fold button and the thumbnail of the
// whole map picture with the visible part marked. Folded only the button stays.

#include <QIcon>
#include <QWidget>

class MapPrevWdt;

namespace Ui {
class MapPreviewPanel;
}

class MapPreviewPanel : public QWidget {
    Q_OBJECT

public:
    explicit MapPreviewPanel(QWidget* parent = nullptr);
    ~MapPreviewPanel() override;

    // Unfolds (292 x 210) or folds (12 x 210); tells the size either way.
    void ShowPreview(bool show);
    bool IsShown() const { return isShow; }
    MapPrevWdt* PrevWdt() const { return prevWdt; }

signals:
    void resize_signal(int width, int height, bool isShow);

private slots:
    void on_pushButton_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    Ui::MapPreviewPanel* ui;
    MapPrevWdt* prevWdt;
    QIcon leftIcon;
    QIcon rightIcon;
    bool isShow = true;
};
