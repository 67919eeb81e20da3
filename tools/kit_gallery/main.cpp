// kit_gallery: the kit's widgets in one dark-themed window against the demo
// site, with a question box over them.
//
//   kit_gallery [--quit-after <ms>] [--no-question]
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder, so each run
// starts from the demo site and leaves nothing behind.
#include <QApplication>
#include <QCommandLineParser>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

#include "kit/custom_date_time_edit.h"
#include "kit/custom_edit.h"
#include "kit/device_panel.h"
#include "kit/ip_address.h"
#include "kit/model_ex.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "host_support/tool_app.h"

namespace {

// A few device rows for the table.
class DeviceRowsModel : public ModelEx {
public:
    // The table passes itself to ModelEx twice; every row lives in m_rows, with column 0 as the
    // check box and columns 1 to 4 as that row's four cells.
    explicit DeviceRowsModel(QTableView* view)
        : ModelEx(view, view)
    {
        // Five labels for the five columns that columnCount reports; the first is empty because
        // column 0 only holds the check box.
        SetHeaderLabels({ QString(), QStringLiteral("Name"), QStringLiteral("IP Address"),
            QStringLiteral("Type"), QStringLiteral("Status") });
        SetIpColumn(2);
        // Each entry is the checked flag, then the texts of columns 1 to 4; the second and fifth
        // rows start checked.
        m_rows = {
            { false, { "NVR Lobby", "192.168.1.10", "NVR", "Online" } },
            { true, { "NVR Parking", "192.168.1.11", "NVR", "Online" } },
            { false, { "PTZ Dome Entrance", "192.168.1.20", "IPC", "Online" } },
            { false, { "Bullet Corridor", "192.168.1.22", "IPC", "Offline" } },
            { true, { "Decoder Wall", "192.168.1.40", "Decoder", "Online" } },
            { false, { "VMS Branch", "10.20.0.5", "VMS", "Offline" } },
        };
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A valid parent gets no children, so the model stays a flat table.
        return parent.isValid() ? 0 : m_rows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : 5;
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        // Rows past the end of m_rows answer with an empty variant instead of reading out of
        // range.
        if (!index.isValid() || index.row() >= m_rows.size())
            return QVariant();
        const Row& row = m_rows.at(index.row());
        if (role == Qt::DisplayRole && index.column() > 0)
            return row.cells.value(index.column() - 1);
        if (role == Qt::CheckStateRole && index.column() == 0)
            return row.checked ? Qt::Checked : Qt::Unchecked;
        // Every other role and column, such as alignment, is left to ModelEx.
        return ModelEx::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        // Only the check box of column 0 can be written; edits of any text column are refused with
        // false.
        if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
            return false;
        // Qt::Checked becomes true; any other state, partially checked included, becomes false.
        m_rows[index.row()].checked = value.toInt() == Qt::Checked;
        // Naming the role lets the view repaint just that check box.
        emit dataChanged(index, index, { role });
        return true;
    }

protected:
    // ModelEx supplies the new row order, and PermuteRows moves whole Row entries of m_rows, so
    // each check flag stays with its row's cells.
    bool ApplyRowOrder(const QVector<int>& order) override
    {
        PermuteRows(m_rows, order);
        return true;
    }

private:
    struct Row {
        bool checked;
        QStringList cells;
    };
    QVector<Row> m_rows;
};

// Opens the site's first branches and checks a few channels, so that the
// tree shows its node kinds, counts and check states.
void ShowSomeOfTheTree(DevicePanel& panel)
{
    TreeModel* model = panel.GetTreeModel();
    TreeViewEx* view = panel.GetTreeView();
    // Branch names carry a count in parentheses, so branches are matched by a prefix such as
    // "Lobby(" and channels by their whole name.
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        const QString& name = item->bean.name;
        if (name.startsWith(QLatin1String("root(")) || name.startsWith(QLatin1String("Main Building("))
            || name.startsWith(QLatin1String("Lobby(")) || name.startsWith(QLatin1String("NVR Lobby(")))
            view->expand(model->FindIndex(item));
        if (name == QLatin1String("Lobby Cam 02") || name == QLatin1String("Lobby Cam 03"))
            model->setData(model->FindIndex(item), Qt::Checked, Qt::CheckStateRole);
        if (name == QLatin1String("Lobby Cam 05"))
            view->setCurrentIndex(model->FindIndex(item));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The returned folder is kept until main returns, so the temporary site outlives the service
    // that uses it.
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kit_gallery"));
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption quitAfter(QStringLiteral("quit-after"), QStringLiteral("Quit after <ms>."), QStringLiteral("ms"));
    QCommandLineOption noQuestion(QStringLiteral("no-question"), QStringLiteral("Do not open the message box."));
    parser.addOption(quitAfter);
    parser.addOption(noQuestion);
    // Qt's process() handles --help and unknown options by printing and exiting.
    parser.process(app);

    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    // Any non-zero result is a failure, and the program stops before any window exists.
    const int started = svc->StartupService();
    if (started != 0) {
        qWarning("service start-up failed: %d", started);
        return 1;
    }

    // The window lives in this block so that all its widgets are destroyed before the singletons
    // and the service below are torn down.
    int rc = 0;
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Orvane kit gallery"));
        window.resize(1400, 820);
        // The layout, panel, table, model and edits are all children of the window, which deletes
        // them.
        auto* layout = new QHBoxLayout(&window);

        auto* panel = new DevicePanel(&window);
        panel->SetTreeMode(true, true, false, false);
        panel->setFixedWidth(300);
        layout->addWidget(panel);

        auto* right = new QVBoxLayout;
        layout->addLayout(right, 1);

        auto* table = new TableViewEx(&window);
        // The model is a child of the table and is freed with it.
        auto* rows = new DeviceRowsModel(table);
        table->setModel(rows);
        table->SetCheckColumn(true);
        table->horizontalHeader()->setStretchLastSection(true);
        table->setColumnWidth(0, 40);
        table->setColumnWidth(1, 220);
        table->setColumnWidth(2, 160);
        table->setColumnWidth(3, 120);
        // Refresh is called only after setModel, so the table already shows the model it works on.
        rows->Refresh();
        right->addWidget(table, 1);

        auto* edits = new QGroupBox(QStringLiteral("Edits"), &window);
        auto* form = new QFormLayout(edits);
        auto* name = new CustomEdit(edits);
        name->SetInputType(CustomEdit::InputName, 32, 1);
        name->setText(QStringLiteral("Lobby entrance"));
        form->addRow(QStringLiteral("Name"), name);
        auto* port = new CustomEdit(edits);
        port->SetInputType(CustomEdit::InputNumber, 5, 1);
        port->SetRange(65535, 1);
        port->setText(QStringLiteral("8000"));
        form->addRow(QStringLiteral("Port"), port);
        auto* password = new CustomEdit(edits);
        password->SetInputType(CustomEdit::InputPassword, 16, 8);
        password->setText(QStringLiteral("secret123"));
        form->addRow(QStringLiteral("Password"), password);
        auto* ip = new IpAddress(edits);
        ip->SetText(QStringLiteral("192.168.1.64"));
        form->addRow(QStringLiteral("IP address"), ip);
        auto* search = new SearchEdit(edits);
        search->setFixedWidth(220);
        form->addRow(QStringLiteral("Search"), search);
        auto* when = new CustomDateTimeEdit(edits);
        when->setDateTime(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        form->addRow(QStringLiteral("Start time"), when);
        // Edits sit in forms at the width of their content, as pages place them.
        for (QWidget* edit : { static_cast<QWidget*>(name), static_cast<QWidget*>(port),
                 static_cast<QWidget*>(password), static_cast<QWidget*>(ip), static_cast<QWidget*>(when) })
            edit->setFixedWidth(260);
        right->addWidget(edits);

        // Both pop-up singletons are pointed at this window before the question box opens at 400
        // ms.
        PopInfo::GetInstance()->SetMainFrame(&window, 1600);
        MyMessagBox::GetInstance()->pRefWidget = &window;
        MyMessagBox::GetInstance()->iRefWidth = 1600;

        window.show();
        // The panel rebuilds 10 ms after it is shown; open branches after that.
        QTimer::singleShot(200, panel, [panel] { ShowSomeOfTheTree(*panel); });
        // At 400 ms the box opens after the tree work at 200 ms, so it sits over a filled tree.
        if (!parser.isSet(noQuestion)) {
            QTimer::singleShot(400, &window, [] {
                MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO,
                    QStringLiteral("Delete the 2 selected devices? Their channels leave every view."));
            });
        }
        if (parser.isSet(quitAfter))
            QTimer::singleShot(parser.value(quitAfter).toInt(), &app, &QCoreApplication::quit);
        rc = app.exec();
    }

    // The singletons go first, then the service is cleaned up, and only then is its manager
    // deleted.
    MyMessagBox::DelInstance();
    PopInfo::DelInstance();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
