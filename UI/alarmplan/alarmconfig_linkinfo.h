#pragma once
// The basic information step of the alarm plan wizard: name, time template,
// alarm sound, alarm content, enable flag and remarks of a plan.
//
// The alarm content holds placeholders that the edit shows as "${Device}"
// (names in the user's language) and the plan stores as "${1}", so a stored
// text does not depend on the language.

#include <QMap>
#include <QString>
#include <QWidget>

class CAlarmPlanInfo;
class QAction;
class QButtonGroup;
class QMenu;

namespace Ui {
class AlarmConfigLinkInfo;
}

class AlarmConfigLinkInfo : public QWidget {
    Q_OBJECT

public:
    explicit AlarmConfigLinkInfo(QWidget* parent = nullptr);
    ~AlarmConfigLinkInfo() override;

    // Reloads the templates and shows the record; a template id that is not
    // listed selects the first template.
    void SetPlanInfo(const CAlarmPlanInfo& info);
    // Writes template, enabled, sound, sound text, name and remarks; the plan id stays.
    void GetPlanInfo(CAlarmPlanInfo& info) const;
    // False, with a message, when the name is empty.
    bool CheckInput();
    // True, with the library's text, when the name may not be used by planId.
    bool IsNameUsed(long long planId);
    int GetTemplateIndex() const;
    void ClearTemplate();

    // Key -> translated name, keys 0 to 4 in ascending order.
    static QMap<int, QString> TokenNames();
    static QString ShownToken(int key);
    static QString StoredToken(int key);
    static void ConvertTokens(bool toStored, QString& text);
    // The text cut to at most maxLength characters, never through a placeholder:
    // one that does not fit whole is dropped.
    static QString FitLength(const QString& text, int maxLength);

    QMenu* ExpressionMenu() const { return m_expressionMenu; }

public slots:
    void OnActiveTemplate();
    void OnSoundTextChanged();
    void OnTriggered(QAction* action);

private:
    void LoadTemplates();
    void RefreshExpressionMenu();

    Ui::AlarmConfigLinkInfo* ui;
    QButtonGroup* m_soundGroup;
    QMap<int, QString> m_tokenNames;
    QMenu* m_expressionMenu;
};
