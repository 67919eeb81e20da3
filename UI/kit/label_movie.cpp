/*
 * Ties a QMovie to a label's visibility. The object is a child of the label and filters the
 * label's events. A Show event starts the movie and a Hide event stops it.
 */
#include "kit/label_movie.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

LabelMovie::LabelMovie(QLabel* label, const QString& file, const QSize& scaledSize)
    : QObject(label)
    , m_pLabel(label)
    , m_pMovie(new QMovie(file, QByteArray(), this))
{
    if (scaledSize.isValid())
        m_pMovie->setScaledSize(scaledSize);
    label->setMovie(m_pMovie);
    label->installEventFilter(this);
    // An already visible label gets no Show event until it is hidden again, so it starts here.
    if (label->isVisible())
        m_pMovie->start();
}

// The label keeps only a guarded pointer to the movie: nothing to undo there.
LabelMovie::~LabelMovie() = default;

bool LabelMovie::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pLabel) {
        if (event->type() == QEvent::Show)
            m_pMovie->start();
        else if (event->type() == QEvent::Hide)
            m_pMovie->stop();
    }
    // Passes every event on and never consumes one.
    return QObject::eventFilter(watched, event);
}

#include "moc_label_movie.cpp"
