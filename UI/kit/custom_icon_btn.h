#pragma once

#include <QIcon>
#include <QPushButton>

// A push button with a normal, a hover and a disabled icon. The shown icon
// follows the pointer and the enabled state.
class CustomIconBtn : public QPushButton {
    Q_OBJECT
public:
    explicit CustomIconBtn(QWidget* parent = nullptr);

    // Resource or file paths; an empty hover or disabled path means "no such look".
    void SetIcons(const QString& normal, const QString& hover, const QString& disabled);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowRestingIcon();

    QIcon m_normalIcon;
    QIcon m_hoverIcon;
    QIcon m_disabledIcon;
};
