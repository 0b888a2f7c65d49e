// The real options dialog on Qt's offscreen platform: what it shows, mouse and keyboard input, OK, CANCEL, About.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/dialog_kit.h"
#include "dialogs/options_dialog.h"
#include "memory_settings_store.h"

namespace qzr::gui {
namespace {

QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Lets windows that closed delete themselves.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        showOptionsDialog(store);
        dialog = topLevel("FormConfig");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->testAttribute(Qt::WA_DeleteOnClose)) w->close();
        settle();
    }
    template <typename T>
    T* child(const char* name) {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QColor frameColour() { return child<QGroupBox>("Frame1")->palette().color(QPalette::Window); }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

    MemorySettingsStore store;
    QPointer<QWidget> dialog;
};

TEST_F(OptionsDialogTest, EmptyStoreShowsTheDefaultsAndOkWritesThem) {
    EXPECT_EQ(dialog->windowTitle(), "QZR Screen Saver Options");
    EXPECT_TRUE(child<QRadioButton>("Option4")->isChecked());
    EXPECT_TRUE(child<QPushButton>("Option2")->isChecked());
    EXPECT_EQ(frameColour(), QColor(0, 0, 192));
    EXPECT_FALSE(child<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("Check3")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option7")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option10")->isChecked());
    EXPECT_EQ(child<QRadioButton>("Option11")->text(), "Built-in and mine");
    EXPECT_EQ(child<QLabel>("Label3")->text(), "Game Completed : 0");
    EXPECT_EQ(child<QCheckBox>("Check1")->toolTip(), "QZR Like option should not be used if this option is unchecked");
    // Design places in twips, scaled by the screen's logical dots per inch.
    const double dpi = kit::logicalDpi();
    EXPECT_EQ(child<QPushButton>("Command1")->geometry(),
              QRect(roundPixels(6480, dpi), roundPixels(360, dpi), roundPixels(2895, dpi), roundPixels(855, dpi)));
    EXPECT_EQ(dialog->size(), QSize(roundPixels(11175, dpi), roundPixels(7575, dpi)));

    click(child<QPushButton>("Command1"));
    settle();
    EXPECT_TRUE(dialog.isNull()) << "the dialog deletes itself when it closes";
    for (auto [key, value] : {std::pair{"Option", "2"},
                              {"Background", "2"},
                              {"Lifelines", "2"},
                              {"TextBlinking", "2"},
                              {"FontColor", "1"},
                              {"DateTime", "True"},
                              {"Questions", "1"}})
        EXPECT_EQ(store.get(key), value) << key;
}

TEST_F(OptionsDialogTest, MouseChangesAreWrittenByOk) {
    click(child<QRadioButton>("Option5"));
    click(child<QPushButton>("Option2")); // Blue again: the lighter click colour
    EXPECT_EQ(frameColour(), QColor(64, 64, 192));
    click(child<QPushButton>("Option6"));
    EXPECT_EQ(frameColour(), QColor(224, 32, 64));
    EXPECT_FALSE(child<QPushButton>("Option2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option5")->isChecked()) << "the groups are independent";
    click(child<QCheckBox>("Check1"));
    click(child<QCheckBox>("Check2"));
    click(child<QCheckBox>("Check3"));
    click(child<QRadioButton>("Option8"));
    click(child<QRadioButton>("Option12"));
    EXPECT_TRUE(child<QRadioButton>("Option5")->isChecked() && child<QRadioButton>("Option8")->isChecked())
        << "the questions are a group of their own";
    EXPECT_EQ(store.writes, 0);
    click(child<QPushButton>("Command1"));
    for (auto [key, value] : {std::pair{"Option", "1"},
                              {"Background", "3"},
                              {"Lifelines", "1"},
                              {"TextBlinking", "1"},
                              {"FontColor", "2"},
                              {"DateTime", "False"},
                              {"Questions", "3"}})
        EXPECT_EQ(store.get(key), value) << key;
}

TEST_F(OptionsDialogTest, KeyboardArrowsSpaceAndEnter) {
    auto* blinking = child<QRadioButton>("Option4");
    blinking->setFocus();
    QTest::keyClick(blinking, Qt::Key_Down);
    EXPECT_TRUE(child<QRadioButton>("Option3")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // wraps round to Fast
    EXPECT_TRUE(child<QRadioButton>("Option5")->isChecked());

    auto* blue = child<QPushButton>("Option2");
    blue->setFocus();
    QTest::keyClick(blue, Qt::Key_Up);
    EXPECT_TRUE(child<QPushButton>("Option1")->isChecked());
    EXPECT_EQ(frameColour(), QColor(0, 0, 0)) << "an arrow key clicks the theme button it moves to";

    auto* lifelines = child<QCheckBox>("Check1");
    lifelines->setFocus();
    QTest::keyClick(lifelines, Qt::Key_Space);
    EXPECT_TRUE(lifelines->isChecked());
    QTest::keyClick(lifelines, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QCheckBox>("Check2"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(store.get("Option"), "1");
    EXPECT_EQ(store.get("Background"), "1");
    EXPECT_EQ(store.get("Lifelines"), "1");
}

TEST_F(OptionsDialogTest, TabEntersTheThemeGroupAtItsSelectedButton) {
    auto tab = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    child<QRadioButton>("Option4")->setFocus();
    tab(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QRadioButton>("Option10")) << "the questions, right of the game types";
    tab(Qt::Key_Down);
    EXPECT_TRUE(child<QRadioButton>("Option11")->isChecked()) << "an arrow key moves the choice";
    tab(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("Option2")) << "Blue, the selected theme";
    tab(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("Command1")) << "the other theme buttons are no stops";
    tab(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("Option2"));
    tab(Qt::Key_Down);
    EXPECT_TRUE(child<QPushButton>("Option6")->isChecked());
    tab(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), child<QRadioButton>("Option11"));
    tab(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("Option6")) << "Red, selected now";
    tab(Qt::Key_Space);
    EXPECT_TRUE(child<QPushButton>("Option6")->isChecked()) << "Space keeps a selected option button selected";
    EXPECT_EQ(frameColour(), QColor(224, 32, 64));
}

TEST(OptionsDialogFocus, TabAndBacktabEnterEveryGroupAtItsSelectedButton) {
    // The stops before and after each group with the other settings at their defaults (game type Blinking,
    // Blue, font colours 1, built-in questions); the group's other buttons are no stops.
    const struct {
        const char* key;
        const char* value;
        const char* before;
        const char* selected;
        const char* after;
    } cases[] = {
        {"FontColor", "2", "Command8", "Option8", "Option4"}, {"FontColor", "3", "Command8", "Option9", "Option4"},
        {"Option", "1", "Option7", "Option5", "Option10"},    {"Option", "3", "Option7", "Option3", "Option10"},
        {"Questions", "3", "Option4", "Option12", "Option2"}, {"Background", "3", "Option10", "Option6", "Command1"},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.set(c.key, c.value);
        showOptionsDialog(store);
        QPointer<QWidget> dialog = topLevel("FormConfig");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
        auto stopAfter = [&](const char* from, Qt::Key key) {
            auto* w = dialog->findChild<QWidget*>(from);
            w->setFocus();
            QTest::keyClick(w, key);
            return QApplication::focusWidget()->objectName();
        };
        EXPECT_EQ(stopAfter(c.before, Qt::Key_Tab), c.selected) << c.key << "=" << c.value << ", Tab";
        EXPECT_EQ(stopAfter(c.after, Qt::Key_Backtab), c.selected) << c.key << "=" << c.value << ", Backtab";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(dialog->findChild<QAbstractButton*>(c.selected)->isChecked())
            << c.key << "=" << c.value << ": Space keeps the choice";
        dialog->close();
        settle();
    }
}

TEST_F(OptionsDialogTest, EscapeCancelsWithoutWriting) {
    click(child<QPushButton>("Option1"));
    click(child<QCheckBox>("Check1"));
    QTest::keyClick(child<QCheckBox>("Check1"), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(store.writes, 0);
}

TEST_F(OptionsDialogTest, AboutBoxStaysOpenAfterTheDialogCloses) {
    click(child<QPushButton>("Command8"));
    QPointer<QWidget> about = topLevel("About");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About QZR Screen Saver");
    EXPECT_NE(dialog, nullptr) << "the dialog stays open";
    click(child<QPushButton>("Command8"));
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) boxes += w->objectName() == "About" && w->isVisible();
    EXPECT_EQ(boxes, 1) << "About again brings the open box forward";

    click(child<QPushButton>("Command2"));
    settle();
    EXPECT_TRUE(dialog.isNull());
    ASSERT_FALSE(about.isNull());
    EXPECT_TRUE(about->isVisible());
    auto* ok = about->findChild<QPushButton*>("CmdOK");
    ASSERT_NE(ok, nullptr);
    click(ok);
    settle();
    EXPECT_TRUE(about.isNull());
    EXPECT_EQ(store.writes, 0);
}

TEST_F(OptionsDialogTest, EnterAndEscapeCloseTheAboutBox) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        click(child<QPushButton>("Command8"));
        QPointer<QWidget> about = topLevel("About");
        ASSERT_NE(about, nullptr);
        about->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(about.data()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about.data(), key);
        settle();
        EXPECT_TRUE(about.isNull()) << QKeySequence(key).toString().toStdString();
        EXPECT_NE(dialog, nullptr) << "the options dialog stays open";
    }
}

} // namespace
} // namespace qzr::gui

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows close one after another here; the test, not the last window, ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
