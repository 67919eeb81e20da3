/*
 * Fills a small framed note, built from a Designer form, with three labels: the unit's time and
 * the entered and left counts. SetCountVisible hides both counts before each hover, and each count
 * setter shows only its own label again.
 */
#include "passenger/infornote.h"

#include <QLabel>

#include "ui_infornote.h"

CInfornote::CInfornote(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::CInfornote)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("InfoBody"));
    for (QLabel* label : { ui->lab_AxiX, ui->lab_enterdnum, ui->lab_leftnum })
        label->setObjectName(QStringLiteral("Infolabel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

CInfornote::~CInfornote()
{
    // Only the form object is deleted here; the labels belong to the frame.
    delete ui;
}

void CInfornote::SetAxisText(const QString& text)
{
    ui->lab_AxiX->setText(text);
}

void CInfornote::SetEnterText(const QString& text)
{
    ui->lab_enterdnum->setText(text);
    ui->lab_enterdnum->show();
}

void CInfornote::SetLeaveText(const QString& text)
{
    ui->lab_leftnum->setText(text);
    ui->lab_leftnum->show();
}

void CInfornote::SetCountVisible(bool visible)
{
    ui->lab_enterdnum->setVisible(visible);
    ui->lab_leftnum->setVisible(visible);
}

QString CInfornote::AxisText() const
{
    return ui->lab_AxiX->text();
}

QLabel* CInfornote::EnterLabel() const
{
    return ui->lab_enterdnum;
}

QLabel* CInfornote::LeaveLabel() const
{
    return ui->lab_leftnum;
}

#include "moc_infornote.cpp"
