// The picture thumbnail threads: one pass over the two folders, and the
// user-interface side that never waits for a pass.
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include "shell/pic_transfer_list.h"
#include "shell/pic_transfer_thread.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

// Writes a solid-colour picture of the given size. QImage::save picks the file format from the
// path's suffix.
void WriteImage(const QString& path, int w, int h, QColor colour = Qt::red)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

// Returns plain file names sorted by name, so the lists compare in a fixed order.
QStringList Files(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestPicTransfer : public QObject {
    Q_OBJECT

private:
    // A fresh temporary tree for each test, made in init and deleted with its contents in cleanup.
    QTemporaryDir* m_dir = nullptr;
    QString m_pic;
    QString m_lit;

    // Runs one pass synchronously. It starts the thread and waits up to ten seconds for it to
    // finish.
    void RunPass()
    {
        PicTransferThread thread(nullptr);
        thread.SetFolders(m_pic, m_lit);
        thread.start();
        QVERIFY(thread.wait(10000));
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        // The trailing slashes let tests append file names directly.
        m_pic = m_dir->path() + "/pic/";
        m_lit = m_dir->path() + "/litpic/";
        QDir().mkpath(m_pic);
        QDir().mkpath(m_lit);
    }

    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void emptyFolders()
    {
        ORVANE_CHECKED(RunPass());
        QVERIFY(Files(m_pic).isEmpty());
        QVERIFY(Files(m_lit).isEmpty());
    }

    // A 1920x1080 picture must give a 174x120 copy under the same name in the small folder.
    void bigPictureGetsExactSmallCopy()
    {
        ORVANE_CHECKED(WriteImage(m_pic + "hall.png", 1920, 1080));
        ORVANE_CHECKED(RunPass());
        const QImage small(m_lit + "hall.png");
        QCOMPARE(small.size(), QSize(174, 120));
    }

    // A copy already present under the same name is not regenerated, so the 10x10 blue file stays
    // as it is.
    void existingSmallCopyLeftUntouched()
    {
        ORVANE_CHECKED(WriteImage(m_pic + "map.png", 800, 600, Qt::red));
        ORVANE_CHECKED(WriteImage(m_lit + "map.png", 10, 10, Qt::blue));
        ORVANE_CHECKED(RunPass());
        const QImage small(m_lit + "map.png");
        QCOMPARE(small.size(), QSize(10, 10));
    }

    // A small copy with no matching picture is removed, while the matching one is made.
    void staleSmallCopyDeleted()
    {
        ORVANE_CHECKED(WriteImage(m_pic + "keep.png", 300, 200));
        ORVANE_CHECKED(WriteImage(m_lit + "gone.png", 174, 120));
        ORVANE_CHECKED(RunPass());
        QCOMPARE(Files(m_lit), QStringList { "keep.png" });
    }

    // A file that fails to load gets no copy, and the pass still makes the copy for the good file.
    void unloadableFileSkipped()
    {
        QFile bad(m_pic + "broken.jpg");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        ORVANE_CHECKED(WriteImage(m_pic + "good.jpg", 400, 300));
        ORVANE_CHECKED(RunPass());
        QCOMPARE(Files(m_lit), QStringList { "good.jpg" });
    }

    // The small folder is removed beforehand, so the pass must create it before writing into it.
    void missingSmallFolderCreated()
    {
        QDir(m_lit).removeRecursively();
        ORVANE_CHECKED(WriteImage(m_pic + "a.png", 400, 300));
        ORVANE_CHECKED(RunPass());
        QCOMPARE(Files(m_lit), QStringList { "a.png" });
    }

    // While a pass holds the mutex, the user-interface side still returns at
    // once, and the waiting threads are reaped when they are done.
    void uiNeverWaitsForAPass()
    {
        ORVANE_CHECKED(WriteImage(m_pic + "a.png", 400, 300));
        PicTransferList list;
        std::atomic<bool> release { false };
        std::atomic<bool> held { false };
        // Another pass in progress: it holds the mutex until released.
        std::thread worker([&] {
            list.GetMutex()->lock();
            held = true;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            list.GetMutex()->unlock();
        });
        // Waits until the worker holds the mutex, so both Start calls certainly meet a pass in
        // progress.
        QTRY_VERIFY(held.load());
        PicTransferThread* first = list.Start(m_pic, m_lit);
        // Each Start adds a thread, and neither can get past the held mutex, so the count is 2.
        list.Start(m_pic, m_lit);
        QVERIFY(first->isRunning());
        QCOMPARE(list.GetCount(), 2);
        // Reaping removes only finished threads. Neither has finished, so the count stays 2 and no
        // copy exists yet.
        list.OnTransferFinished();
        QCOMPARE(list.GetCount(), 2);
        QVERIFY(Files(m_lit).isEmpty());
        release = true;
        worker.join();
        // After the release, both passes run and finish, and the list drops to zero on its own.
        // Only then does the copy appear.
        QTRY_COMPARE(list.GetCount(), 0);
        QCOMPARE(Files(m_lit), QStringList { "a.png" });
    }

    // The list is deleted right after its pass is started. The test passes if destruction returns
    // without a crash.
    void destructionStopsWaitingPasses()
    {
        auto* list = new PicTransferList;
        list->GetMutex()->lock();
        list->Start(m_pic, m_lit);
        list->GetMutex()->unlock();
        // Waits for the pass, which may see the stop request first; never
        // deletes a running thread.
        delete list;
    }
};

ORVANE_TEST(TestPicTransfer);
#include "tst_pic_transfer.moc"
