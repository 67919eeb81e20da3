/*
 * Wraps the keyword line edit and its Reset button, passing each text change on as input_changed,
 * with the hint passed as an empty string.
 */
#include "kit/search_edit.h"

#include "ui_search_edit.h"

SearchEdit::SearchEdit(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SearchEdit)
{
    ui->setupUi(this);
    ui->btnReset->setObjectName(QStringLiteral("ResetBtn"));
    // The box starts out showing its hint.
    ui->lineEdit->ResetText();
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &SearchEdit::onEditChanged);
}

SearchEdit::~SearchEdit()
{
    delete ui;
}

void SearchEdit::ResetText()
{
    ui->lineEdit->ResetText();
}

// Connected by name through setupUi's automatic slot connection.
void SearchEdit::on_btnReset_clicked()
{
    ui->lineEdit->ResetText();
}

void SearchEdit::onEditChanged(const QString& text)
{
    // ShowHint sets the flag before setText, so the hint's own text change arrives here as an
    // empty keyword.
    emit input_changed(ui->lineEdit->IsHintShown() ? QString() : text);
}

#include "moc_search_edit.cpp"
