#pragma once
// Base of the two halves of the network keyboard tab: a tool bar (Add, Edit,
// Delete, a title, a search box) over a checkable table of keyboard entries
// that reloads when the service announces a change of its kind.

#include <QWidget>

#include "observer.h"
#include "records_event.h"

class CustomIconBtn;
class KeyboardModelBase;
class QLabel;
class SearchEdit;
class TableViewEx;

class KeyboardCfgPage : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    struct Names {
        const char* page;
        const char* add;
        const char* edit;
        const char* del;
        const char* title;
        const char* search;
        const char* table;
    };

    KeyboardCfgPage(const Names& names, const QString& title, QWidget* parent);
    ~KeyboardCfgPage() override;

    TableViewEx* GetTable() const { return m_pTable; }
    void OnServiceEvent(CEventBean* event) override;

signals:
    void sendRefresh(); // from the library thread
    void sendRepaint(); // from the library thread: names shown may have changed

protected:
    // Called by the subclass once its model exists: attaches the model, loads, registers.
    void Start(KeyboardModelBase* model, const QList<int>& widths);
    // The update kinds that reload this page.
    virtual bool ReactsTo(long long kind) const = 0;
    // The table shows device or channel names the site may change: it follows
    // the device events too.
    virtual bool ShowsChannelNames() const { return false; }
    // Fills the entry list from the service (failures shown) and refreshes.
    virtual void LoadEntries() = 0;
    virtual void ClearEntries() = 0;
    virtual int EntryCount() const = 0;
    virtual int NumberAt(int i) const = 0;
    virtual void RemoveEntryAt(int i) = 0;
    virtual int RemoveInService(int number) = 0;
    virtual void AddEntries() = 0;
    // Edits the entry of the number; `taken` holds every entry's number.
    virtual void EditEntry(int number, const QList<int>& taken) = 0;

    KeyboardModelBase* Model() const { return m_pModel; }

private slots:
    void refreshSlot();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnHeaderPressed(int section);

private:
    TableViewEx* m_pTable;
    KeyboardModelBase* m_pModel = nullptr;
    bool m_attached = false;
    bool m_followsNames = false;
};
