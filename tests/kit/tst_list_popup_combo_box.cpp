/*
 * Checks ListPopupComboBox's list popup. After UseListPopup, opening the popup by a direct call,
 * by the F4 key or by a click on the arrow must show a QListView over the box's own model, with
 * every row fully inside the viewport and the given delegate in place. The next opening must reuse
 * the same view. Open drives one of those three ways, and EveryRowShown tests each row's visual
 * rectangle against the viewport. Two further cases cover a delegate deleted before the first
 * popup, and a box that never called UseListPopup, which keeps a view of another class.
 */
#include <QtTest>

#include <QListView>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

#include "kit/list_popup_combo_box.h"
#include "test_registry.h"

namespace {

enum class OpenBy { Call, Key, Click };

void Open(ListPopupComboBox& combo, OpenBy how)
{
    switch (how) {
    case OpenBy::Call:
        combo.showPopup();
        break;
    case OpenBy::Key:
        QTest::keyClick(&combo, Qt::Key_F4);
        break;
    case OpenBy::Click: {
        QStyleOptionComboBox opt;
        opt.initFrom(&combo);
        opt.editable = combo.isEditable();
        // The option is filled as for painting, with the editable flag copied, so the style
        // returns the arrow's rectangle for the box's current mode; the click then lands on its
        // centre.
        const QRect arrow = combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &combo);
        QTest::mouseClick(&combo, Qt::LeftButton, {}, arrow.center());
        break;
    }
    }
}

// A short list opens whole: no row cut or scrolled away.
bool EveryRowShown(const ListPopupComboBox& combo)
{
    QAbstractItemView* view = combo.view();
    for (int row = 0; row < combo.count(); ++row) {
        const QRect rect = view->visualRect(combo.model()->index(row, 0));
        // An empty rectangle means the row got no place in the view; one not inside the viewport
        // means the row is cut off or scrolled away.
        if (rect.isEmpty() || !view->viewport()->rect().contains(rect))
            return false;
    }
    return true;
}

} // namespace

class TestListPopupComboBox : public QObject {
    Q_OBJECT
private slots:
    void listInPlaceHoweverThePopupOpens_data();
    void listInPlaceHoweverThePopupOpens();
    void delegateGoneBeforeThePopup();
    void plainBoxKeepsItsDefaultList();
};

void TestListPopupComboBox::listInPlaceHoweverThePopupOpens_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("withDelegate");
    QTest::newRow("called, with a delegate") << int(OpenBy::Call) << false << true;
    QTest::newRow("F4, editable") << int(OpenBy::Key) << true << false;
    QTest::newRow("click on the arrow") << int(OpenBy::Click) << false << false;
    QTest::newRow("click on an editable box's arrow, with a delegate") << int(OpenBy::Click) << true << true;
}

void TestListPopupComboBox::listInPlaceHoweverThePopupOpens()
{
    QFETCH(int, how);
    QFETCH(bool, editable);
    QFETCH(bool, withDelegate);
    QWidget window;
    // Rows taller than the box's own font makes them: the list must be styled before it is measured.
    window.setStyleSheet(QStringLiteral("QAbstractItemView { font-size: 30px; }"));
    auto* combo = new ListPopupComboBox(&window);
    combo->setEditable(editable);
    combo->addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    // Making the last row current means a list that scrolled to its current item would push the
    // first rows out, and EveryRowShown would catch that.
    combo->setCurrentIndex(2);
    QStyledItemDelegate delegate;
    combo->UseListPopup(withDelegate ? &delegate : nullptr);
    // Nothing is built for the list before it is wanted (an editable box makes its own).
    if (!editable)
        QVERIFY(combo->findChildren<QAbstractItemView*>().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Open(*combo, static_cast<OpenBy>(how));
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    // The exact class name is compared, so a subclass of QListView would fail here.
    QCOMPARE(view->metaObject()->className(), "QListView");
    QCOMPARE(view->model(), combo->model());
    QVERIFY(EveryRowShown(*combo));
    if (withDelegate)
        QCOMPARE(combo->itemDelegate(), &delegate);
    combo->hidePopup();

    // Opened again, the same list.
    Open(*combo, static_cast<OpenBy>(how));
    QTRY_VERIFY(combo->view()->isVisible());
    // Pointer equality: the second opening must not build a new view.
    QCOMPARE(combo->view(), view);
    combo->hidePopup();
}

void TestListPopupComboBox::delegateGoneBeforeThePopup()
{
    ListPopupComboBox combo;
    combo.addItem(QStringLiteral("a"));
    auto* delegate = new QStyledItemDelegate;
    combo.UseListPopup(delegate);
    // The delegate is deleted while the box has not yet shown a popup; the first showPopup must
    // still build the list and leave some delegate set.
    delete delegate;
    combo.showPopup();
    QCOMPARE(combo.view()->metaObject()->className(), "QListView");
    QVERIFY(combo.itemDelegate());
    combo.hidePopup();
}

void TestListPopupComboBox::plainBoxKeepsItsDefaultList()
{
    ListPopupComboBox combo;
    combo.addItem(QStringLiteral("a"));
    combo.showPopup();
    QVERIFY(combo.view()->metaObject()->className() != QByteArray("QListView"));
    combo.hidePopup();
}

ORVANE_TEST(TestListPopupComboBox);
#include "tst_list_popup_combo_box.moc"
