#pragma once
// Small input helpers for the controls tests.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace controlstest {

// Types text as key presses carrying the characters, also outside Latin-1
// (QTest::keyClicks sends only Latin-1). A surrogate pair goes as one key.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        QString chunk(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            chunk += text.at(++i);
        int key = 0;
        const QChar c = chunk.at(0);
        if (chunk.size() == 1 && c.unicode() < 0x80)
            key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, chunk);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, chunk);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace controlstest
