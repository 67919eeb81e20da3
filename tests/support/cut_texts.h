#pragma once
// The texts a window shows cut off: one-line labels, buttons and check boxes
// narrower than what their text needs, and table header sections narrower
// than their title. Hidden widgets and word-wrapped labels are left out.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace cuttexts {

// The client's look while it lives, as main() sets it up: the style sheet,
// the font of the language and its translation ("Eng" or "Chs").
class ClientLook {
public:
    explicit ClientLook(const QString& code)
        : m_font(QApplication::font())
        , m_sheet(qApp->styleSheet())
    {
        const QString dir = QCoreApplication::applicationDirPath();
        QFile qss(dir + QStringLiteral("/res/style_orvane.qss"));
        if (qss.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
        QFont font(code == QLatin1String("Chs") ? QStringLiteral("微软雅黑") : QStringLiteral("Arial"));
        font.setPointSize(12);
        QApplication::setFont(font);
        m_translator = std::make_unique<QTranslator>();
        if (m_translator->load(QStringLiteral("lang_%1.qm").arg(code), dir + QStringLiteral("/lang/")))
            QCoreApplication::installTranslator(m_translator.get());
        else
            m_translator.reset();
    }
    ~ClientLook()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        QApplication::setFont(m_font);
        qApp->setStyleSheet(m_sheet);
    }
    bool Translated() const { return m_translator != nullptr; }

private:
    QFont m_font;
    QString m_sheet;
    std::unique_ptr<QTranslator> m_translator;
};

// The rows of a test run in each language: a column "language" ("Eng", "Chs").
inline void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("Eng");
    QTest::newRow("Chinese") << QStringLiteral("Chs");
}

inline QStringList Find(const QWidget* root)
{
    QStringList cut;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->wordWrap())
            continue;
        if (label->width() < label->minimumSizeHint().width())
            cut << QStringLiteral("label \"%1\": %2 of %3 px")
                       .arg(label->text())
                       .arg(label->width())
                       .arg(label->minimumSizeHint().width());
    }
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        // A push button's size hint holds the style sheet's minimum width too:
        // a narrower button of a fixed width still shows its text whole when
        // the text fits inside its padding.
        if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->icon().isNull()) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            const int needed = push->fontMetrics().horizontalAdvance(push->text());
            if (room.width() < needed)
                cut << QStringLiteral("button \"%1\": %2 of %3 px of text room")
                           .arg(push->text())
                           .arg(room.width())
                           .arg(needed);
            continue;
        }
        if (button->width() < button->sizeHint().width())
            cut << QStringLiteral("button \"%1\": %2 of %3 px")
                       .arg(button->text())
                       .arg(button->width())
                       .arg(button->sizeHint().width());
    }
    for (const QHeaderView* header : root->findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(root) || !header->model() || header->orientation() != Qt::Horizontal)
            continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
            if (title.isEmpty())
                continue;
            // The room the style leaves the title: its margins, or the style
            // sheet's padding and border.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect = QRect(0, 0, header->sectionSize(section), header->height());
            option.section = section;
            option.orientation = Qt::Horizontal;
            option.text = title;
            option.textAlignment = header->defaultAlignment();
            const int room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
            const int needed = header->fontMetrics().horizontalAdvance(title);
            if (room < needed)
                cut << QStringLiteral("column \"%1\": %2 of %3 px of title room").arg(title).arg(room).arg(needed);
        }
    }
    return cut;
}

// Date and time edits narrower than their whole time.
inline QStringList FindTimes(const QWidget* root)
{
    QStringList cut;
    for (const QDateTimeEdit* edit : root->findChildren<QDateTimeEdit*>()) {
        if (edit->isVisibleTo(root) && edit->width() < edit->sizeHint().width())
            cut << QStringLiteral("time \"%1\": %2 of %3 px").arg(edit->text()).arg(edit->width()).arg(edit->sizeHint().width());
    }
    return cut;
}

// Table cells whose text the view draws cut with "…": the text is wider
// than the room the style leaves it inside the cell, on the shown rows and
// columns of every shown table under the root.
inline QStringList FindCells(const QWidget* root)
{
    QStringList cut;
    for (const QTableView* table : root->findChildren<QTableView*>()) {
        const QAbstractItemModel* model = table->model();
        if (!table->isVisibleTo(root) || !model)
            continue;
        const QStyle* style = table->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            for (int row = 0; row < model->rowCount(); ++row) {
                if (table->isRowHidden(row))
                    continue;
                const QModelIndex index = model->index(row, column);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(table);
                option.rect = QRect(0, 0, table->columnWidth(column), table->rowHeight(row));
                option.text = text;
                option.features = QStyleOptionViewItem::HasDisplay;
                const QVariant font = index.data(Qt::FontRole);
                option.font = font.isValid() ? font.value<QFont>() : table->font();
                option.fontMetrics = QFontMetrics(option.font);
                if (index.data(Qt::CheckStateRole).isValid())
                    option.features |= QStyleOptionViewItem::HasCheckIndicator;
                const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, table).width() - 2 * margin;
                // The style elides on the fractional width.
                const qreal needed = QFontMetricsF(option.font).horizontalAdvance(text);
                if (room < needed)
                    cut << QStringLiteral("%1 cell \"%2\" (column \"%3\"): %4 of %5 px")
                               .arg(table->objectName(), text,
                                   model->headerData(column, Qt::Horizontal).toString())
                               .arg(room)
                               .arg(needed);
            }
        }
    }
    return cut;
}

} // namespace cuttexts
