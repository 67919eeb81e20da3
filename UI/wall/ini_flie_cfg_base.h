#pragma once
// Base of the stores kept in an ini file: the file's path and its settings
// object, read and written group by group.

#include <QString>

class QSettings;

class CIniFlieCfgBase {
public:
    CIniFlieCfgBase() = default;
    virtual ~CIniFlieCfgBase();
    CIniFlieCfgBase(const CIniFlieCfgBase&) = delete;
    CIniFlieCfgBase& operator=(const CIniFlieCfgBase&) = delete;

    virtual void Save(int group) = 0;
    virtual void Load(int group) = 0;

    const QString& GetPath() const { return m_strPath; }

protected:
    QString m_strPath;
    QSettings* m_pSettings = nullptr;
};
