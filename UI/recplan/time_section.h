#pragma once
// One period typed as start and end hour and minute ("08:00 ~ 18:00"); an
// hour of 24 is the end of the day. The frame turns red while the period is
// invalid.

#include <QWidget>

class CPlanSection;
class QLineEdit;

namespace Ui {
class TimeSection;
}

class TimeSection : public QWidget {
    Q_OBJECT

public:
    explicit TimeSection(QWidget* parent = nullptr);
    ~TimeSection() override;

    // Shows a section: "23:59:59" reads as 24:00, a text without ":" as 00:00.
    void SetTimes(const CPlanSection& section);
    // Writes both times ("24:00:00" for an hour of 24); nothing else.
    void GetTimes(CPlanSection& section) const;
    // Milliseconds since midnight; an hour of 24 counts as 23:59:59, a time
    // that is no time of day as -1.
    void GetTimeValues(int& start, int& end) const;
    void SetInvalid(bool on);
    bool IsInvalid() const;

    QLineEdit* StartHour() const;
    QLineEdit* StartMinute() const;
    QLineEdit* EndHour() const;
    QLineEdit* EndMinute() const;

    // "07" for 7, "00" for nothing or 0; larger numbers stay.
    static void PadField(QLineEdit* field);

signals:
    void editingFinished();

private slots:
    void OnStartHEditFinished();
    void OnStartMEditFinished();
    void OnEndHEditFinished();
    void OnEndMEditFinished();
    void OnTimeChanged();

private:
    static void SetPart(const std::string& text, QLineEdit* hour, QLineEdit* minute);
    static QString TimeText(const QLineEdit* hour, const QLineEdit* minute);
    static int Milliseconds(const QLineEdit* hour, const QLineEdit* minute);

    Ui::TimeSection* ui;
};
