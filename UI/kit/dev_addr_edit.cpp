/*
 * Text edit that accepts 1 to 128 characters, with no validator.
 */
#include "kit/dev_addr_edit.h"

DevAddrEdit::DevAddrEdit(QWidget* parent)
    : CustomEdit(parent)
{
    SetInputType(InputText, 128, 1);
}

#include "moc_dev_addr_edit.cpp"
