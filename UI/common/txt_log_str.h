#pragma once
// Message formats of the operation log by description id (0 to 121).
//
// The caller fills the placeholders with QString::arg in ascending order of
// their numbers (some formats name %2 before %1). The instance lives until the
// process ends and GetInstance() never returns null; Invalidate(), which
// TxtErrCode::DelInstance() calls after a language change, makes the next
// GetInstance() translate the formats again in place, so a kept pointer stays
// valid. User-interface thread only.

#include <QMap>
#include <QObject>
#include <QString>

class TxtLogStr : public QObject {
    Q_OBJECT

public:
    static TxtLogStr* GetInstance();
    // Marks the formats for translation at the next GetInstance().
    static void Invalidate();

    ~TxtLogStr() override;

    // The format of the id, or an empty string for an unknown id.
    QString GetLogText(int id) const;

private:
    TxtLogStr();
    void Build();

    QMap<int, QString> m_formats;
};
