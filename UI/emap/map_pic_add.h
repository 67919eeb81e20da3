#pragma once
// The add tile of a picture list: a caption that lights up under the pointer
// and announces every press (the press also reaches the list holding it).

#include <QWidget>

namespace Ui {
class MapPicAdd;
}

class MapPicAdd : public QWidget {
    Q_OBJECT

public:
    explicit MapPicAdd(QWidget* parent = nullptr);
    ~MapPicAdd() override;

    void SetText(const QString& text);
    QString Text() const;
    QString CaptionStyle() const;

signals:
    void pressAddPic();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Ui::MapPicAdd* ui;
};
