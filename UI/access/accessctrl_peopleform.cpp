/*
 * Lists access-control persons in a checkable, filterable table and shows the cards of the
 * selected person beside it. Loads come from the service on each show, after the tab's own edits
 * through the person and card dialogs, and from service events. Events arrive on the library
 * thread in OnServiceEvent, are re-emitted per id through a queued signal, and are applied in
 * EventReportSlot by patching m_persons and redrawing. Edit and Delete act on ticked ids held by
 * the model, while Bind and the card table follow the single selected row; an id of -1 means no
 * selection throughout.
 */
#include "access/accessctrl_peopleform.h"

#include <algorithm>
#include <cstdint>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSet>

#include "access/accessctrl_carddlg.h"
#include "access/accessctrl_persondlg.h"
#include "access/acs_person_model_ex.h"
#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/no_focus_delegate.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_accessctrl_peopleform.h"

namespace {

// Minimum widths of the eight person columns; a header wider than these wins.
const int kPersonWidths[] = { 24, 140, 80, 190, 150, 160, 120, 150 };

enum CardColumn { CARD_NO, CARD_NUMBER, CARD_OPERATION };

int ReadPerson(COMMON_ID id, CAcsPerson& person)
{
    // The record is reset first so no field of an earlier read survives; only the id is set before
    // the get.
    person = CAcsPerson();
    person.lPersonId = id;
    return CServiceManager::GetInstance()->ACSPersonCtrl(ACS_PERSON_GET, person);
}

} // namespace

AccessCtrlPersonForm::AccessCtrlPersonForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AccessCtrlPersonForm)
{
    ui->setupUi(this);
    ui->frame_2->setObjectName(QStringLiteral("PanelFrame5"));
    ui->frame_3->setObjectName(QStringLiteral("FramePeopleform1"));
    const QString add = QStringLiteral(":/pic/button/add_normal.png");
    const QString addHover = QStringLiteral(":/pic/button/add_active.png");
    ui->btnAdd->SetIcons(add, addHover, QString());
    ui->btnBind->SetIcons(add, addHover, QString());
    ui->btnModify->SetIcons(
        QStringLiteral(":/pic/button/edit_normal.png"), QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->btnDelete->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());

    m_pModel = new AcsPersonModelEx(ui->tableViewPerson, m_persons, this);
    // The model starts sorted by column 1 ascending.
    m_pModel->sort(1, Qt::AscendingOrder);
    ui->tableViewPerson->setModel(m_pModel);
    ui->tableViewPerson->setItemDelegate(new NoFocusDelegate(ui->tableViewPerson));
    // Never narrower than a column's title, in either language.
    QHeaderView* personHeader = ui->tableViewPerson->horizontalHeader();
    // Polishing first makes the section size hints use the styled header font.
    personHeader->ensurePolished();
    for (int column = 0; column < 8; ++column)
        ui->tableViewPerson->setColumnWidth(column, qMax(kPersonWidths[column], personHeader->sectionSizeHint(column)));
    ui->tableViewPerson->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableViewPerson->setSelectionBehavior(QAbstractItemView::SelectRows);

    QTableWidget* cards = ui->tableWidgetCard;
    cards->setMouseTracking(true);
    cards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cards->setSelectionMode(QAbstractItemView::NoSelection);
    cards->setColumnCount(3);
    cards->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cards->horizontalHeader()->setStretchLastSection(true);
    cards->verticalHeader()->setVisible(false);
    cards->setShowGrid(false);
    cards->setHorizontalHeaderLabels({ tr("No."), tr("Card Number"), tr("Operation") });
    cards->horizontalHeader()->ensurePolished();
    // Card columns also grow to their titles; the operation column is fixed at 30 for the single
    // delete icon.
    cards->setColumnWidth(CARD_NO, qMax(50, cards->horizontalHeader()->sectionSizeHint(CARD_NO)));
    cards->setColumnWidth(CARD_NUMBER, qMax(100, cards->horizontalHeader()->sectionSizeHint(CARD_NUMBER)));
    cards->setColumnWidth(CARD_OPERATION, 30);

    connect(ui->tableViewPerson->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AccessCtrlPersonForm::onPersonViewHeaderClicked);
    connect(ui->tableViewPerson, &AcsPersonViewEx::SelectPersonSignal, this, &AccessCtrlPersonForm::SelectPersonSlot);
    // Queued because the signal is emitted on the library thread; the slot then runs on this
    // form's thread.
    connect(this, &AccessCtrlPersonForm::EventReportSignal, this, &AccessCtrlPersonForm::EventReportSlot,
        Qt::QueuedConnection);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AccessCtrlPersonForm::onFilter);
    // Matched by the detach in the destructor, so no event reaches a destroyed form.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ACCESS);
}

AccessCtrlPersonForm::~AccessCtrlPersonForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ACCESS);
    delete ui;
}

QString AccessCtrlPersonForm::GetGenderText(int gender)
{
    return gender != 0 ? tr("Male") : tr("Female");
}

void AccessCtrlPersonForm::ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void AccessCtrlPersonForm::ResetForm()
{
    m_persons.clear();
    // Ticks are cleared before the refresh so the emptied model shows no stale ticks.
    m_pModel->ClearCheckedIds();
    m_pModel->Refresh();
    ui->tableWidgetCard->clearContents();
    ui->tableWidgetCard->setRowCount(0);
    ui->tableViewPerson->SetSelectedId(-1);
}

void AccessCtrlPersonForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every time the tab becomes visible the person list is read again.
    LoadPersons();
}

void AccessCtrlPersonForm::LoadPersons()
{
    std::list<CAcsPerson> persons;
    const int rc = CServiceManager::GetInstance()->GetACSPersonlist(persons);
    // A failed read leaves an empty list and an empty table; ticks are pruned only on success.
    if (rc != SVC_OK) {
        m_persons.clear();
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
    } else {
        m_persons = QList<CAcsPerson>(persons.begin(), persons.end());
        // Ticks of persons gone meanwhile must not count for Edit or Delete.
        QSet<COMMON_ID> ids;
        for (const CAcsPerson& p : m_persons)
            ids.insert(p.lPersonId);
        m_pModel->PruneCheckedIds(ids);
    }
    m_pModel->SetPersonList(m_persons);
    ui->tableViewPerson->SetSelectedId(-1);
    // -1 empties the card table.
    SelectPersonSlot(-1);
}

void AccessCtrlPersonForm::RefreshPersonList()
{
    QScrollBar* bar = ui->tableViewPerson->verticalScrollBar();
    // The scroll position is saved so the view returns to the same place after the model is
    // refilled.
    const int scroll = bar->value();
    m_persons.clear();
    std::list<CAcsPerson> persons;
    const int rc = CServiceManager::GetInstance()->GetACSPersonlist(persons);
    if (rc != SVC_OK) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        // On failure it returns after the message, before the model receives a new list or filter.
        return;
    }
    QSet<COMMON_ID> ids;
    for (const CAcsPerson& p : persons) {
        m_persons.append(p);
        ids.insert(p.lPersonId);
    }
    m_pModel->PruneCheckedIds(ids);
    m_pModel->SetPersonList(m_persons);
    // The filter the user typed is applied again to the new list.
    if (!m_strFilter.isEmpty())
        m_pModel->ApplyFilter(m_strFilter);
    m_pModel->Refresh();
    bar->setValue(scroll);
}

void AccessCtrlPersonForm::onFilter(const QString& strFilter)
{
    m_pModel->ApplyFilter(strFilter);
    ui->tableViewPerson->SetSelectedId(-1);
    // Stored so RefreshPersonList can apply the same filter after a reload.
    m_strFilter = strFilter;
    // The selection was just dropped, so the card table follows whatever id the view now reports.
    SelectPersonSlot(ui->tableViewPerson->GetSelectedId());
}

void AccessCtrlPersonForm::onPersonViewHeaderClicked(int column)
{
    // Only a press on the check column header toggles all ticks; other headers do nothing here.
    if (column == 0)
        m_pModel->ToggleCheckAll();
}

void AccessCtrlPersonForm::SelectPersonSlot(COMMON_ID id)
{
    QTableWidget* table = ui->tableWidgetCard;
    table->clearContents();
    table->setRowCount(0);
    if (id == -1)
        return;
    std::list<CAcsPersonCard> cards;
    const int rc = CServiceManager::GetInstance()->GetACSPersonCardList(id, cards);
    // A failed card read is only logged; with no cards the table stays empty.
    if (rc != SVC_OK)
        ORVANE_LOG(3, "cards of person %lld not read: %d", static_cast<long long>(id), rc);
    if (cards.empty())
        return;
    table->setRowCount(static_cast<int>(cards.size()));
    int row = 0;
    for (const CAcsPersonCard& card : cards) {
        // Card numbers shown are 1-based positions: the first card is 1.
        table->setItem(row, CARD_NO, new QTableWidgetItem(QString::number(row + 1)));
        auto* number = new QTableWidgetItem(QString::fromStdString(card.strCardNo));
        // The card id in UserRole is what DeleteCardSlot sends to the service.
        number->setData(Qt::UserRole, static_cast<qlonglong>(card.lCardId));
        table->setItem(row, CARD_NUMBER, number);
        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setAlignment(Qt::AlignCenter);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* del = new QPushButton(cell);
        del->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
        del->setToolTip(tr("Delete"));
        layout->addWidget(del);
        connect(del, &QPushButton::clicked, this, &AccessCtrlPersonForm::DeleteCardSlot);
        table->setCellWidget(row, CARD_OPERATION, cell);
        ++row;
    }
}

void AccessCtrlPersonForm::DeleteCardSlot()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return;
    // The delete button's parent is the cell widget; its top-left inside the table gives the card
    // row.
    const int row = ui->tableWidgetCard->indexAt(button->parentWidget()->frameGeometry().topLeft()).row();
    if (row < 0) {
        ORVANE_LOG(3, "Invalid row [%d]", row);
        return;
    }
    const QTableWidgetItem* item = ui->tableWidgetCard->item(row, CARD_NUMBER);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    const int rc = CServiceManager::GetInstance()->DeleteACSPersonCardInfo(item->data(Qt::UserRole).toLongLong());
    if (rc != SVC_OK) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // The list is read again once the pressed button is out of its signal.
    QMetaObject::invokeMethod(this, [this] { SelectPersonSlot(ui->tableViewPerson->GetSelectedId()); },
        Qt::QueuedConnection);
}

void AccessCtrlPersonForm::AfterPersonChange()
{
    // Selection is dropped before the reload so no row points at a changed or removed person.
    ui->tableViewPerson->SetSelectedId(-1);
    RefreshPersonList();
    SelectPersonSlot(ui->tableViewPerson->GetSelectedId());
}

void AccessCtrlPersonForm::on_btnAdd_clicked()
{
    AccessCtrlPersonDlg dlg(-1, this);
    if (dlg.exec() == QDialog::Accepted)
        AfterPersonChange();
}

void AccessCtrlPersonForm::on_btnModify_clicked()
{
    const QList<COMMON_ID>& ticked = m_pModel->GetCheckedIds();
    // Exactly one tick is needed: with none or with two, only the message appears.
    if (ticked.size() != 1) {
        ShowFailure(tr("Please select one item."));
        return;
    }
    AccessCtrlPersonDlg dlg(ticked.first(), this);
    if (dlg.exec() == QDialog::Accepted)
        AfterPersonChange();
}

void AccessCtrlPersonForm::on_btnDelete_clicked()
{
    if (m_pModel->GetCheckedIds().isEmpty()) {
        ShowFailure(tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to delete it?")) != QDialog::Accepted)
        return;
    std::list<CBatchTaskResult> results;
    // One entry per ticked id, each seeded with SVC_OK, is handed to the batch delete; the
    // per-entry results are shown only when the call itself succeeds.
    for (COMMON_ID id : m_pModel->GetCheckedIds())
        results.emplace_back(id, SVC_OK);
    const int rc = CServiceManager::GetInstance()->BatchDeleteACSPerson(results);
    if (rc != SVC_OK)
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
    // Ticks and selection are cleared and the list reloaded whether or not the delete succeeded.
    m_pModel->ClearCheckedIds();
    ui->tableViewPerson->SetSelectedId(-1);
    RefreshPersonList();
    SelectPersonSlot(-1);
}

void AccessCtrlPersonForm::on_btnBind_clicked()
{
    // Binding follows the selected row, not the ticks.
    const COMMON_ID id = ui->tableViewPerson->GetSelectedId();
    if (id == -1) {
        ShowFailure(tr("Please select one item."));
        return;
    }
    QString name;
    for (const CAcsPerson& p : m_persons) {
        if (p.lPersonId == id) {
            name = QString::fromStdString(p.strName);
            break;
        }
    }
    // When the person is not in the list or has an empty name, the name is read from the service;
    // a failed read stops before the dialog opens.
    if (name.isEmpty()) {
        CAcsPerson person;
        const int rc = ReadPerson(id, person);
        if (rc != SVC_OK) {
            ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
        name = QString::fromStdString(person.strName);
    }
    AccessCtrlCardDlg dlg(id, name, this);
    if (dlg.exec() == QDialog::Accepted)
        SelectPersonSlot(id);
}

void AccessCtrlPersonForm::OnServiceEvent(CEventBean* event)
{
    // Library thread: no widget and no member is touched here.
    if (!event || (event->type != EVENT_ACS_PERSON_CHANGED && event->type != EVENT_ACS_CARD_CHANGED))
        return;
    // lParam[0] carries a pointer to a list of ids and lParam[1] the kind of change; a null list
    // means nothing to report.
    const auto* ids = reinterpret_cast<const std::list<long long>*>(static_cast<std::intptr_t>(event->lParam[0]));
    if (!ids)
        return;
    const int change = static_cast<int>(event->lParam[1]);
    // One signal per id; each reaches EventReportSlot on the UI thread through the queued
    // connection.
    for (long long id : *ids)
        emit EventReportSignal(event->type, change, id);
}

void AccessCtrlPersonForm::RefreshShown()
{
    QScrollBar* bar = ui->tableViewPerson->verticalScrollBar();
    // Keeps the scroll position across the redraw while dropping selection and cards.
    const int scroll = bar->value();
    m_pModel->SetPersonList(m_persons);
    m_pModel->Refresh();
    ui->tableViewPerson->SetSelectedId(-1);
    SelectPersonSlot(-1);
    bar->setValue(scroll);
}

void AccessCtrlPersonForm::EventReportSlot(int type, int change, qint64 personId)
{
    if (type == EVENT_ACS_CARD_CHANGED) {
        // Any card change reloads the cards of whichever person is selected, since the event's id
        // is not compared.
        SelectPersonSlot(ui->tableViewPerson->GetSelectedId());
        return;
    }
    if (type != EVENT_ACS_PERSON_CHANGED)
        return;
    const auto byId = [personId](const CAcsPerson& p) { return p.lPersonId == personId; };
    if (change == ACS_CHANGE_REMOVED) {
        // A removed person cannot be read any more: the row goes by its id.
        const auto it = std::find_if(m_persons.begin(), m_persons.end(), byId);
        if (it == m_persons.end())
            return;
        m_persons.erase(it);
        // The removed id loses its tick so Edit and Delete no longer count it.
        m_pModel->RemoveCheckedId(personId);
        RefreshShown();
        return;
    }
    if (change != ACS_CHANGE_ADDED && change != ACS_CHANGE_MODIFIED)
        return;
    CAcsPerson person;
    // A person that cannot be read is ignored.
    if (ReadPerson(personId, person) != SVC_OK)
        return;
    // An identical record already listed means nothing changed, so nothing is redrawn.
    if (m_persons.contains(person))
        return;
    const auto it = std::find_if(m_persons.begin(), m_persons.end(), byId);
    // An added id not yet listed is appended; a listed id, added or modified, is replaced; a
    // modified id not listed is ignored.
    if (change == ACS_CHANGE_ADDED && it == m_persons.end())
        m_persons.append(person);
    else if (it != m_persons.end())
        *it = person;
    else
        return;
    RefreshShown();
}

#include "moc_accessctrl_peopleform.cpp"
