/*
 * The base owns its settings object and deletes it when destroyed.
 */
#include "wall/ini_flie_cfg_base.h"

#include <QSettings>

CIniFlieCfgBase::~CIniFlieCfgBase()
{
    delete m_pSettings;
}
