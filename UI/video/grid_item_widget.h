#pragma once
// One cell of the layout picker: an icon button (its object name picks the
// icon in the style sheet) with the pane count written under it.

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

class GridItemWidget : public QWidget {
    Q_OBJECT

public:
    // Built without a parent; the picker's grid adopts it.
    GridItemWidget(const QString& caption, const QString& buttonName);
    ~GridItemWidget() override;

    QPushButton* GetButton() const { return m_pButton; }
    QString GetCaption() const;

private:
    QVBoxLayout* m_pLayout;
    QPushButton* m_pButton;
    QLabel* m_pCaption;
};
