#pragma once
// An animation in a label that runs only while the label is on screen. A
// started QMovie decodes frame after frame on its timer whether anyone sees
// them or not; a hidden window full of animations would keep the client busy.

#include <QObject>
#include <QSize>
#include <QString>

class QLabel;
class QMovie;

class LabelMovie : public QObject {
    Q_OBJECT
public:
    // Shows the file's animation in the label, scaled when a size is given.
    // A child of the label: it goes with it. Nothing is decoded before the
    // label is first shown; every show starts from the first frame, every hide stops.
    LabelMovie(QLabel* label, const QString& file, const QSize& scaledSize = QSize());
    ~LabelMovie() override;

    QMovie* GetMovie() const { return m_pMovie; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_pLabel;
    QMovie* m_pMovie;
};
