#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QImageReader>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <future>
#include <pthread.h>
#include <string>

#include "common/sys_config_access.h"
#include "kit/abandoned_threads.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "shell/deferred_polish.h"
#include "shell/font_cache_warm_up.h"
#include "shell/frame.h"
#include "shell/load_translator.h"
#include "shell/login_dlg.h"
#include "shell/single_application.h"
#include "shell/splash_screen.h"
#include "shell/startup_record.h"
#include "shell/startup_style_sheet.h"
#include "shell/termination_signals.h"
#include "svc_codes.h"

namespace {

// How long the end of the client waits for abandoned threads, in all.
const int kAbandonedWaitMs = 10000;

// Set (to anything) by the start-up benchmark: report the first window shown
// on standard output, then leave as the operator would.
bool ExitAfterShow()
{
    return !qEnvironmentVariableIsEmpty("ORVANE_EXIT_AFTER_SHOW");
}

// With the application's font family, which the language chose.
void ReportShown(const char* what)
{
    std::printf("ORVANE_SHOWN %s %s\n", what, qUtf8Printable(QApplication::font().family()));
    std::fflush(stdout);
}

void BlockSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    // Every thread started later inherits the mask, so signals reach none of them.
    sigset_t all;
    sigfillset(&all);
    if (pthread_sigmask(SIG_BLOCK, &all, nullptr) != 0)
        qDebug("Block SIGPIPE");
}

void RegisterMetaTypes()
{
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    qRegisterMetaType<N_HWND>("N_HWND");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

// What the start-up needs of the site: the language, and whether the start-up
// record asks for an automatic login.
struct StartSettings {
    std::string language;
    bool autoLogin = false;
};

// The service reads the whole site to answer. That runs on a thread of its
// own while the application object is built and the style sheet parsed: the
// first window waits for both, not for one after the other.
std::future<StartSettings> ReadStartSettings()
{
    return std::async(std::launch::async, [] {
        // A refused import leaves the site as it was; the service logs the reason.
        if (const int rc = CServiceManager::TakeImportCfgEffect())
            ORVANE_LOG(4, "TakeImportCfgEffect failed: %d; the imported configuration is not applied", rc);
        StartSettings settings;
        if (const int rc = SysConfigAccess::Get(settings.language))
            ORVANE_LOG(4, "GetSysConfig(language) failed: %d; starting in English", rc);
        CStartupParam startup;
        settings.autoLogin = StartupRecord::Read(startup) == SVC_OK && startup.autoLogin == 1;
        return settings;
    });
}

// The application's font for a language code.
QFont LanguageFont(const QString& language)
{
    QFont font(language == QLatin1String("Chs") ? QStringLiteral("微软雅黑") : QStringLiteral("Arial"));
    font.setPointSize(12);
    return font;
}

// The first picture read with format detection has Qt load every image
// format plug-in, to ask each whether it reads the picture (a PNG too).
void LoadImagePlugins()
{
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    QImageReader(&empty, "png").canRead();
}

// Frameless windows that bypass the window manager get no placement from it:
// the start-up windows are centred on the primary screen.
void CentreOnScreen(QWidget* widget)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        widget->move(screen->availableGeometry().center() - widget->rect().center());
}

// SIGTERM or SIGINT: the main window leaves through its exit path; before
// there is one, the event loop running (the login dialog's) just ends.
void QuitOnSignal(SingleApplication& app)
{
    if (auto* frame = qobject_cast<Frame*>(app.mainWindow.data()))
        frame->OnTerminate();
    else
        QCoreApplication::exit(0);
}

// Threads abandoned after a time-out may still be inside the library.
void CleanupService()
{
    if (!abandonedthreads::WaitAll(kAbandonedWaitMs))
        ORVANE_LOG(4, "cleaning the service up with %d abandoned thread(s) running", abandonedthreads::Count());
    if (const int rc = CServiceManager::GetInstance()->CleanupService())
        ORVANE_LOG(4, "CleanupService failed: %d", rc);
}

Frame* CreateFrame(SingleApplication& app)
{
    auto* frame = new Frame(nullptr);
    app.mainWindow = frame;
    frame->setVisible(false);
    return frame;
}

} // namespace

int main(int argc, char* argv[])
{
    BlockSignals();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterMetaTypes();

    // A second instance leaves before anything touches the service. The probe
    // needs no application object, so the site is read while that is built.
    if (SingleApplication::RunningElsewhere())
        return 0;
    // Started after the signal mask is set: the thread inherits it.
    std::future<StartSettings> startSettings = ReadStartSettings();

    // Reads while the application is built.
    FontCacheWarmUp fontCacheWarmUp;
    SingleApplication app(argc, argv);
    // The application's font database takes fontconfig's configuration down
    // with it: the warm-up ends first, also on a quick way out.
    const auto endWarmUp = qScopeGuard([&fontCacheWarmUp] { fontCacheWarmUp.Finish(); });
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Another instance that came up since the probe above; the read is waited for.
    if (app.isRunning())
        return 0;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [&app] { QuitOnSignal(app); });
    InitKitResources();
    // Without the file nothing is applied and the client runs unstyled.
    QByteArray sheet;
    const bool styled = StartupStyleSheet::Read(
        CCommonUtil::GetModulePath() + QStringLiteral("res/style_orvane.qss"), sheet);
    StartupStyleSheet styleSheet(sheet);
    FirstWindowHint firstWindow(
        QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("first_window"));
    // Without an application font the first widget would ask fontconfig for
    // the platform's default while the warm-up still reads; the language's
    // font replaces this one once the site is read.
    QApplication::setFont(LanguageFont(QString()));
    if (styled && firstWindow.ExpectsMainWindow())
        styleSheet.ApplyWhole();
    else if (styled)
        styleSheet.ApplyStartupPart();

    // While the site is still being read, rather than when the first window shows.
    LoadImagePlugins();
    const StartSettings settings = startSettings.get();
    // Before the first text is laid out: a fontconfig use that came while the
    // warm-up still reads would do all its reading again on this thread.
    fontCacheWarmUp.Finish();
    firstWindow.Remember(settings.autoLogin);
    // The main window follows at once after an automatic login: it needs the whole sheet.
    if (styled && settings.autoLogin)
        styleSheet.ApplyWhole();
    const QString startLang = QString::fromUtf8(settings.language.c_str());
    LoadTranslator(startLang);

    QApplication::setFont(LanguageFont(startLang));

    auto* splash = new SplashScreen;
    CentreOnScreen(splash);
    splash->show();
    QCoreApplication::processEvents();

    CServiceManager* svc = CServiceManager::GetInstance();
    const int started = svc ? svc->StartupService() : SVC_ERR_FAILED;
    if (started != SVC_OK) {
        ORVANE_LOG(5, "StartupService failed: %d", started);
        delete splash;
        return started;
    }

    Frame* frame = CreateFrame(app);

    LoginDlg* login = LoginDlg::GetInstance();
    if (!login->TryAutoLogin()) {
        splash->hide();
        CentreOnScreen(login);
        if (ExitAfterShow()) {
            QTimer::singleShot(0, login, [login] {
                ReportShown("login");
                login->reject();
            });
        }
        // The hidden main window is styled once the login is done, not before the dialog shows.
        DeferredPolish deferredPolish;
        if (styled)
            styleSheet.ApplyWholeAfterFirstPaint(login);
        if (login->exec() != QDialog::Accepted) {
            delete frame;
            delete splash;
            CleanupService();
            return 0;
        }
        if (styled)
            styleSheet.ApplyWhole();
        deferredPolish.Finish();
        const QString chosenLang = login->GetLanguage();
        if (chosenLang != startLang) {
            splash->show();
            QCoreApplication::processEvents();
            const std::string code = chosenLang.toUtf8().toStdString();
            if (const int rc = SysConfigAccess::Set(code))
                ORVANE_LOG(4, "SetSysConfig(language %s) failed: %d; the next start keeps the old language",
                    code.c_str(), rc);
            if (const int rc = CServiceManager::GetInstance()->AlarmInitSubType())
                ORVANE_LOG(4, "AlarmInitSubType failed: %d; alarm sub-types keep their old names", rc);
            delete frame;
            frame = CreateFrame(app);
        }
    }

    login->UpdateCollectState();
    frame->InitShow();
    delete splash;
    frame->show();
    if (ExitAfterShow()) {
        QTimer::singleShot(0, frame, [] {
            ReportShown("main");
            QCoreApplication::exit(0);
        });
    }
    // A signal read before the window was up.
    if (termination.WasReceived())
        QTimer::singleShot(0, frame, &Frame::OnTerminate);
    app.exec();

    // Pages detach from the service in their destructors: before the cleanup.
    delete frame;
    CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
