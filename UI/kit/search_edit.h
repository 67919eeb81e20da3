#pragma once

#include <QWidget>

namespace Ui {
class SearchEdit;
}

// Keyword box with a Reset button on top of the tree panels. input_changed
// carries the keyword, or an empty string while the hint is shown.
class SearchEdit : public QWidget {
    Q_OBJECT
public:
    explicit SearchEdit(QWidget* parent = nullptr);
    ~SearchEdit() override;

    void ResetText();

signals:
    void input_changed(const QString& text);

private slots:
    void on_btnReset_clicked();
    void onEditChanged(const QString& text);

private:
    Ui::SearchEdit* ui;
};
