#pragma once
// The client's one modal message box: a text, an icon and one or two buttons.
// Callers use the static ShowMsg and go on only when it returns
// QDialog::Accepted.

#include <QPoint>
#include <QPointer>

#include "kit/dialog_ex.h"

namespace Ui {
class MyMessagBox;
}

class MyMessagBox : public DialogEx {
    Q_OBJECT

public:
    enum MsgType {
        MSG_OK_CANCEL = 0, // any type but 1 and 2 behaves so
        MSG_YES_NO = 1,
        MSG_OK = 2,
    };
    // ShowMsg's answer while another message is open: the open box is left
    // alone and the caller must treat the question as not answered.
    static const int Busy = -1;

    static MyMessagBox* GetInstance();
    static void DelInstance();
    // Runs the box modally: Accepted after "Yes"/"OK", Rejected after
    // "No"/"Cancel", the close button or Escape, Busy when a box is already open.
    static int ShowMsg(int type, const QString& text);

    ~MyMessagBox() override;

    // Text and buttons for the type; the second button is hidden only for MSG_OK.
    void PrepareMsg(int type, const QString& text);

    // The main window and its screen's available width, written each time it
    // maximises; while null the box is not positioned by ShowMsg.
    QPointer<QWidget> pRefWidget;
    int iRefWidth = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    explicit MyMessagBox(QWidget* parent = nullptr);
    void PlaceOnMainScreen();

    static MyMessagBox* s_pInstance;

    Ui::MyMessagBox* ui;
    QPoint m_pressPoint;
};
