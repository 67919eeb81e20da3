/*
 * A QTranslator that answers from a table keyed by context and source text. Install adds it to the
 * application, and Uninstall, also run by the destructor, removes it only if installed. A text
 * never added comes back empty, so Qt falls through to other translators or the source.
 */
#pragma once
// A translator fed from a table, for checking which texts are translated when.

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

class MapTranslator : public QTranslator {
public:
    ~MapTranslator() override { Uninstall(); }

    void Add(const char* context, const QString& source, const QString& translation)
    {
        m_texts.insert(Key(QString::fromUtf8(context), source), translation);
    }

    void Install()
    {
        QCoreApplication::installTranslator(this);
        m_installed = true;
    }
    void Uninstall()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(this);
        m_installed = false;
    }

    QString translate(
        const char* context, const char* sourceText, const char* /*disambiguation*/, int /*n*/) const override
    {
        return m_texts.value(Key(QString::fromUtf8(context), QString::fromUtf8(sourceText)));
    }
    // The base class counts a translator without a loaded file as empty, but this one answers from
    // its table.
    bool isEmpty() const override { return false; }

private:
    static QString Key(const QString& context, const QString& source)
    {
        // Character 0x1f between the parts keeps ("a","bc") and ("ab","c") as different keys.
        return context + QChar(0x1f) + source;
    }

    QHash<QString, QString> m_texts;
    bool m_installed = false;
};
