#pragma once
// Result codes of the service library as messages in the operator's language.
//
// The table is translated when it is built; after installing another
// translation call DelInstance() so that the next GetInstance() rebuilds it
// (the operation-log formats follow along). Fetch the instance at each use and
// keep no pointer to it. User-interface thread only.

#include <list>

#include <QMap>
#include <QObject>
#include <QString>

class CBatchTaskResult;

class TxtErrCode : public QObject {
    Q_OBJECT

public:
    static TxtErrCode* GetInstance();
    static void DelInstance();

    ~TxtErrCode() override;

    // The message of a code, or "Unknown error(<code>)." for a code without one.
    // Success (0) has no message: callers test for it first.
    QString GetErrText(int code) const;
    // The message shaped as a clause to embed in a longer sentence: first
    // letter lowered, final full stop removed. Messages of several sentences
    // are returned as they are.
    QString GetErrReason(int code) const;
    // A page's own failure text followed by the code's message in brackets:
    // "Configuration Failed.(<message>)".
    QString WithReason(const QString& text, int code) const;
    // "Result: <n> succeeded, <m> failed." when at least one item failed, else empty.
    QString GetBatchResultText(const std::list<CBatchTaskResult>& results) const;

private:
    TxtErrCode();

    QMap<int, QString> m_codes;
};
