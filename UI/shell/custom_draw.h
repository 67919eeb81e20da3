#pragma once
// A contact panel of the customer-service dialog: a light frame whose top
// edge runs through the middle of the panel's service icon.

#include <QString>
#include <QWidget>

class CustomDraw : public QWidget {
    Q_OBJECT

public:
    enum Kind { KIND_NONE = 0, KIND_QQ = 1, KIND_WECHAT = 2, KIND_HOTLINE = 3, KIND_SUPPORT = 4 };

    explicit CustomDraw(QWidget* parent = nullptr);
    ~CustomDraw() override;

    void SetType(int type) { m_nType = type; }
    int GetType() const { return m_nType; }
    // Resource path of the kind's icon; empty for kinds without one.
    QString IconPath() const;
    static QString IconPath(int type);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nType = KIND_NONE;
};
