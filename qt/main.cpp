// qzr: the screen saver program. The command line picks the run mode; the core does the rest.
#include <chrono>
#include <iostream>
#include <memory>
#include <random>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "dialogs/options_dialog.h"
#include "game_widget.h"
#include "host/startup.h"
#include "questions/check_questions.h"
#include "ini_settings_store.h"
#include "real_clock.h"
#include "screen/game_screen.h"
#include "x11_window_services.h"

namespace {

constexpr const char* kTitle = "QZR Screen Saver";

std::string argumentText(int argc, char** argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) text += (i > 1 ? " " : "") + std::string(argv[i]);
    return text;
}

bool haveDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return true;
    return !qgetenv("DISPLAY").isEmpty();
}

int64_t steadyNanos() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

// Everything the program's windows live on, for the life of the program.
class App : public qzr::host::Front {
public:
    App()
        : random_(std::random_device{}(), steadyNanos),
          services_{store_, random_, clock_, windows_, screen(), QCoreApplication::applicationDirPath().toStdString(),
                    QZR_INSTALL_BINDIR, [](const std::string& line) { std::cerr << "qzr: " << line << std::endl; }} {}

    void showOptionsDialog() override { qzr::gui::showOptionsDialog(store_); }

    void createGameScreen(bool isPreview) override {
        screen_ = std::make_unique<qzr::GameScreen>(services_, isPreview);
        widget_ = std::make_unique<qzr::gui::GameWidget>(*screen_, &windows_);
        windows_.setWindow(widget_.get());
        windows_.onParentDestroyed = [this] {
            screen_->close();
            QCoreApplication::exit(0);
        };
        QObject::connect(widget_.get(), &qzr::gui::GameWidget::closed, [] { QCoreApplication::exit(0); });
        widget_->setGeometry(0, 0, services_.screen.widthPx, services_.screen.heightPx);
        if (!isPreview) widget_->show();
        widget_->start();
    }

    void showStopMessage(const std::string& text) override {
        QMessageBox box(QMessageBox::Critical, kTitle, QString::fromStdString(text), QMessageBox::Ok);
        box.exec();
    }

    void printError(const std::string& line) override { std::cerr << line << std::endl; }

    qzr::gui::X11WindowServices& windows() { return windows_; }

private:
    static qzr::Screen screen() {
        QScreen* s = QGuiApplication::primaryScreen();
        if (!s) return {};
        return {s->geometry().width(), s->geometry().height(), s->logicalDotsPerInch()};
    }

    qzr::gui::IniSettingsStore store_;
    qzr::gui::SystemClock clock_;
    qzr::gui::X11WindowServices windows_;
    qzr::ClockSeededRandom random_;
    qzr::Services services_;
    std::unique_ptr<qzr::GameScreen> screen_;
    std::unique_ptr<qzr::gui::GameWidget> widget_;
};

// The password mode opens no window and needs no display.
class ConsoleFront : public qzr::host::Front {
public:
    void showOptionsDialog() override {}
    void createGameScreen(bool) override {}
    void showStopMessage(const std::string& text) override { std::cerr << "qzr: " << text << std::endl; }
    void printError(const std::string& line) override { std::cerr << line << std::endl; }
};

} // namespace

// `qzr --check-questions FILE...`: the problems of question packs, before they go where the saver reads them.
int checkQuestions(int argc, char** argv) {
    const auto report = qzr::questions::checkQuestionFiles({argv + 2, argv + argc});
    for (const std::string& line : report.lines) (report.exitStatus == 2 ? std::cerr : std::cout) << line << '\n';
    return report.exitStatus;
}

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--check-questions") return checkQuestions(argc, argv);
    const std::string commandLine = argumentText(argc, argv);
    const auto mode = qzr::host::selectMode(commandLine);
    if (mode == qzr::host::Mode::Password || !haveDisplay()) {
        if (mode != qzr::host::Mode::Password && mode != qzr::host::Mode::Rejected) {
            std::cerr << "qzr: no display to show the screen saver on (DISPLAY is not set)" << std::endl;
            return 1;
        }
        ConsoleFront front;
        qzr::gui::X11WindowServices windows;
        return qzr::host::startup(commandLine, windows, front).exitCode;
    }
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "xcb"); // window ids are X11 ids
    QApplication app(argc, argv);
    QApplication::setApplicationName(kTitle);
    App front;
    const auto result = qzr::host::startup(commandLine, front.windows(), front);
    return result.runEventLoop ? app.exec() : result.exitCode;
}
