#pragma once
// The login as the pages see it. The shell's login dialog feeds it: after
// each login it reports whether the user has a favourites root, which the
// pages use to show or hide their favourites panels and star buttons. The
// logged-in user and rights come from the service.

#include <QObject>

class CUserBean;

class LoginSession : public QObject {
    Q_OBJECT

public:
    static LoginSession* GetInstance();

    // The logged-in user (name, level, server); the service's code.
    static int QueryUser(CUserBean& user);
    // Whether the logged-in user holds the permission (false also when the
    // question fails).
    static bool HasPermission(int permission);

    // Connections to the login's signals: a page that adds some while it is
    // built listens to them.
    int Listeners() const;
    // Sends the values of the last login again, for a page built after them;
    // nothing before the first. Receivers take a repeated value as no change.
    void Resend();

signals:
    // Both carry true after a login when the favourites root can be read.
    void hide_collect(bool visible);
    void hide_chn_col_btn(bool visible);

private:
    LoginSession();

    bool m_bSent = false;
    bool m_bCollect = false;
    bool m_bChnColBtn = false;
};
