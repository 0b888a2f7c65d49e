// The real settings store: one INI file in the user's configuration folder, every value on disk at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "file_access.h"
#include "system/ini_settings_store.h"
#include "settings/settings.h"

namespace qzr::gui {
namespace {

namespace fs = std::filesystem;

// The folder every test of the first group shares; XDG_CONFIG_HOME is pointed at it again each time.
const fs::path& configHome() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("qzr-settings-test-" + std::to_string(getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        return d;
    }();
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    return dir;
}

std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string fileText() { return textOf(configHome() / "Parvenko.ini"); }

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

TEST(IniSettingsStore, EveryKeyRoundTripsThroughTheFileInTheConfigFolder) {
    configHome();
    IniSettingsStore store;
    const std::pair<settings::Key, const char*> values[] = {
        {settings::Option, "3"},       {settings::Background, "1"},   {settings::Lifelines, "1"},
        {settings::TextBlinking, "1"}, {settings::FontColor, "2"},    {settings::DateTime, "False"},
        {settings::Launched, "12"},    {settings::GameStarted, "40"}, {settings::GameCompleted, "1000"}};
    for (const auto& [key, text] : values) settings::write(store, key, text);
    EXPECT_EQ(IniSettingsStore::fileOf("Parvenko"), (configHome() / "Parvenko.ini").string());
    IniSettingsStore fresh; // a new reader sees what is on disk
    for (const auto& [key, text] : values) EXPECT_EQ(settings::read(fresh, key), text) << key.name;
    const std::string file = fileText();
    EXPECT_NE(file.find("[Settings]"), std::string::npos) << file;
    EXPECT_NE(file.find("GameStarted=40"), std::string::npos) << file;
}

TEST(IniSettingsStore, MissingKeysGiveTheirDefaultAndReadingCreatesNothing) {
    configHome();
    IniSettingsStore store;
    EXPECT_EQ(store.read("Parvenko", "Settings", "NoSuchKey", "fallback"), "fallback");
    EXPECT_EQ(store.read("OtherApp", "Settings", "Option", "2"), "2");
    EXPECT_FALSE(fs::exists(configHome() / "OtherApp.ini"));
}

TEST(IniSettingsStore, ACountIsOnDiskAsSoonAsItIsWritten) {
    configHome();
    IniSettingsStore store;
    settings::write(store, settings::Launched, "0");
    settings::addToCounter(store, settings::Launched);
    EXPECT_NE(fileText().find("Launched=1"), std::string::npos); // no sync at exit needed: a killed saver loses nothing
}

TEST(IniSettingsStore, AHandEditedValueWithCommasStaysOneText) {
    configHome();
    writeText(configHome() / "Hand.ini", "[Settings]\nBackground=1, 2\n");
    IniSettingsStore store;
    EXPECT_EQ(store.read("Hand", "Settings", "Background", "2"), "1, 2");
}

// A fresh configuration folder of its own, where the store finds it, and the lines the store says.
struct Folder {
    Folder() {
        static int n = 0;
        dir = fs::temp_directory_path() / ("qzr-settings-" + std::to_string(getpid()) + "-" + std::to_string(++n));
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    ~Folder() {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    fs::path ini() const { return dir / "Parvenko.ini"; }
    int lines() const {
        const std::string s = said.str();
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    }
    fs::path dir;
    std::ostringstream said;
    SettingsNotices notices{[this](const std::string& line) { said << line << '\n'; }};
};

TEST(IniSettingsStore, AFileOfAnEarlierVersionReadsAndOnlyTheChangedKeyIsRewritten) {
    Folder f;
    // As QSettings wrote it, with a count from the time round numbers came out as 1e+05.
    const std::string other = "[Other]\nList=\"a, b\"\nPath=@Invalid()\n";
    writeText(f.ini(),
              "[Settings]\nBackground=1\nDateTime=False\nGameStarted=40\nLaunched=1e+05\nOption=3\n\n" + other);
    IniSettingsStore store(f.notices);
    EXPECT_EQ(settings::read(store, settings::Background), "1");
    EXPECT_EQ(settings::read(store, settings::DateTime), "False");
    EXPECT_EQ(settings::addToCounter(store, settings::Launched), 100001);
    EXPECT_EQ(textOf(f.ini()),
              "[Settings]\nBackground=1\nDateTime=False\nGameStarted=40\nLaunched=100001\nOption=3\n\n" + other);
    EXPECT_EQ(f.lines(), 0);
}

// Files as earlier versions (QSettings, then this store) and hand edits left them: each reads, and a count
// rewrites its own line only, every other section and key kept as it was written.
TEST(IniSettingsStore, FilesOfEveryEarlierVersionReadAndKeepTheirOtherLines) {
    const struct {
        const char* name;
        std::string before;
        const char* option; // as read, or the default
        const char* dateTime;
        int64_t launched; // after the count
        std::string after;
    } cases[] = {
        {"QSettings with its [General] section", "[General]\nLoose=1\n\n[Settings]\nLaunched=4\nOption=3\n", "3",
         "True", 5, "[General]\nLoose=1\n\n[Settings]\nLaunched=5\nOption=3\n"},
        {"CR LF line ends", "[Settings]\r\nDateTime=False\r\nLaunched=4\r\n", "2", "False", 5,
         "[Settings]\nDateTime=False\nLaunched=5\n"},
        {"spaces around =", "[Settings]\nOption = 1\nLaunched =\t4 \n", "1", "True", 5,
         "[Settings]\nOption=1\nLaunched=5\n"},
        {"quoted values", "[Settings]\nOption=\"1\"\nDateTime=\"False\"\nLaunched=\"4\"\n", "1", "False", 5,
         "[Settings]\nOption=\"1\"\nDateTime=\"False\"\nLaunched=5\n"},
        {"other programs' sections and unknown keys",
         "[Other]\nList=\"a, b\"\nPath=@Invalid()\n[Settings]\nSize=@Size(640 480)\nLaunched=4\n", "2", "True", 5,
         "[Other]\nList=\"a, b\"\nPath=@Invalid()\n\n[Settings]\nSize=@Size(640 480)\nLaunched=5\n"},
        {"comments and a byte order mark", "\xEF\xBB\xBF; by hand\n[Settings]\n;Option=1\nOption=3\n", "3", "True", 1,
         "[Settings]\nOption=3\nLaunched=1\n"},
        {"no count yet, no [Settings]", "[General]\nX=1\n", "2", "True", 1,
         "[General]\nX=1\n\n[Settings]\nLaunched=1\n"},
    };
    for (const auto& c : cases) {
        Folder f;
        writeText(f.ini(), c.before);
        IniSettingsStore store(f.notices);
        EXPECT_EQ(settings::read(store, settings::Option), c.option) << c.name;
        EXPECT_EQ(settings::read(store, settings::DateTime), c.dateTime) << c.name;
        EXPECT_EQ(settings::addToCounter(store, settings::Launched), c.launched) << c.name;
        EXPECT_EQ(textOf(f.ini()), c.after) << c.name;
        EXPECT_EQ(f.lines(), 0) << c.name;
    }
}

TEST(IniSettingsStore, ANewFileIsPrivateAndARewriteKeepsTheOwnersPermissions) {
    Folder f;
    IniSettingsStore store(f.notices);
    settings::write(store, settings::Option, "1");
    EXPECT_EQ(fs::status(f.ini()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(f.ini(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    settings::write(store, settings::Option, "3");
    EXPECT_EQ(fs::status(f.ini()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(settings::read(store, settings::Option), "3");
}

// What a path is and holds, to show that nothing changed it (a link is described with its target).
std::string snapshot(const fs::path& p) {
    struct stat st;
    if (lstat(p.c_str(), &st) != 0) return "missing";
    std::string s = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                    std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    if (S_ISLNK(st.st_mode)) {
        const fs::path target = fs::read_symlink(p);
        s += " -> " + target.string() + " (" + snapshot(target) + ")";
    } else if (S_ISREG(st.st_mode) && st.st_size < 4096) {
        s += " " + textOf(p);
    } else if (S_ISDIR(st.st_mode)) {
        s += " " + std::to_string(std::distance(fs::directory_iterator(p), fs::directory_iterator()));
    }
    return s;
}

// Something at the settings name that is not a small regular file the program may read.
struct OddFile {
    const char* name;
    const char* said;                              // in the one line on standard error
    std::function<bool(const fs::path& ini)> make; // false when this machine cannot make it
};

const std::string kThree = "[Settings]\nOption=3\nLaunched=7\n";

const OddFile kOddFiles[] = {
    {"link to a settings file", "is a symbolic link",
     [](const fs::path& ini) {
         writeText(ini.parent_path() / "elsewhere.ini", kThree);
         fs::create_symlink(ini.parent_path() / "elsewhere.ini", ini);
         return true;
     }},
    {"link to nowhere", "is a symbolic link",
     [](const fs::path& ini) {
         fs::create_symlink(ini.parent_path() / "not-yet.ini", ini);
         return true;
     }},
    {"named pipe", "is a named pipe", [](const fs::path& ini) { return mkfifo(ini.c_str(), 0600) == 0; }},
    {"folder", "is a folder", [](const fs::path& ini) { return fs::create_directory(ini); }},
    {"device", "is a device", // the null device's numbers; making a node needs root
     [](const fs::path& ini) { return mknod(ini.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    {"unreadable file", "cannot be read (Permission denied)",
     [](const fs::path& ini) {
         writeText(ini, kThree);
         fs::permissions(ini, fs::perms::none);
         return true;
     }},
    {"huge file", "is larger than 1024 KiB",
     [](const fs::path& ini) {
         writeText(ini, kThree);
         fs::resize_file(ini, 100 << 20); // sparse: costs no disk
         return true;
     }},
};

TEST(IniSettingsStore, OddFilesAreLeftAloneReadAsDefaultsAndToldOnce) {
    alarm(30); // a named pipe opened the blocking way would hang here for ever
    for (const OddFile& odd : kOddFiles) {
        SCOPED_TRACE(odd.name);
        Folder f;
        if (!odd.make(f.ini())) {
            std::cout << "cannot make a " << odd.name << " here: not tried\n";
            continue;
        }
        const std::string before = snapshot(f.ini());
        {
            test::WithoutFileOverride asAnyUser;
            IniSettingsStore store(f.notices);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(settings::read(store, settings::Option), "2");
            settings::write(store, settings::Option, "1");
            settings::addToCounter(store, settings::Launched);
            EXPECT_EQ(settings::counter(store, settings::Launched), 0);
        }
        EXPECT_EQ(snapshot(f.ini()), before);
        EXPECT_EQ(f.lines(), 1) << f.said.str();
        EXPECT_NE(f.said.str().find(f.ini().string() + " " + odd.said), std::string::npos) << f.said.str();
        EXPECT_FALSE(fs::exists(f.dir / "not-yet.ini"));
    }
    alarm(0);
}

TEST(IniSettingsStore, AFileUpToTheLimitIsReadAndOneByteMoreIsNot) {
    for (const off_t extra : {0, 1}) {
        Folder f;
        std::string text = kThree;
        while (static_cast<off_t>(text.size()) < IniSettingsStore::kLargestFile - 80)
            text += ";" + std::string(78, 'x') + "\n";
        text += std::string(IniSettingsStore::kLargestFile + extra - text.size() - 1, ';') + "\n";
        writeText(f.ini(), text);
        IniSettingsStore store(f.notices);
        EXPECT_EQ(settings::read(store, settings::Option), extra ? "2" : "3") << extra;
        EXPECT_EQ(f.lines(), extra) << f.said.str();
    }
}

struct Unwritable {
    const char* name;
    const char* said;
    std::function<void(const Folder&)> make;
};

TEST(IniSettingsStore, AWriteThatFailsIsToldOnceAndReadingGoesOn) {
    const Unwritable cases[] = {
        {"read-only file", "it is read-only",
         [](const Folder& f) {
             writeText(f.ini(), kThree);
             fs::permissions(f.ini(), fs::perms::owner_read);
         }},
        {"read-only folder", "Permission denied",
         [](const Folder& f) {
             writeText(f.ini(), kThree);
             fs::permissions(f.dir, fs::perms::owner_read | fs::perms::owner_exec);
         }},
    };
    for (const Unwritable& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        c.make(f);
        test::WithoutFileOverride asAnyUser;
        IniSettingsStore store(f.notices);
        settings::write(store, settings::Option, "1");
        settings::addToCounter(store, settings::Launched);
        settings::addToCounter(store, settings::Launched);
        EXPECT_EQ(settings::read(store, settings::Option), "3");
        EXPECT_EQ(settings::counter(store, settings::Launched), 7);
        EXPECT_EQ(f.lines(), 1) << f.said.str();
        EXPECT_NE(f.said.str().find("cannot save the settings to " + f.ini().string() + " (" + c.said + ")"),
                  std::string::npos)
            << f.said.str();
    }
}

TEST(IniSettingsStore, ALockKeptByAnotherProcessDelaysACountOnlyBriefly) {
    Folder f;
    IniSettingsStore store(f.notices);
    settings::write(store, settings::Launched, "5");
    const int other = open((f.ini().string() + ".lock").c_str(), O_RDONLY);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(settings::addToCounter(store, settings::Launched), 6);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(settings::read(store, settings::Launched), "6");
    close(other);
}

// Savers that count at the same moment: each of `savers` adds `each` times, in processes or in threads.
TEST(IniSettingsStore, SaversCountingAtOnceLoseNoCount) {
    constexpr int kEach = 200;
    for (const bool processes : {true, false}) {
        SCOPED_TRACE(processes ? "processes" : "threads");
        Folder f;
        const auto count = [&] {
            IniSettingsStore store(f.notices);
            for (int i = 0; i < kEach; ++i) settings::addToCounter(store, settings::GameStarted);
        };
        if (processes) {
            pid_t pids[2];
            for (pid_t& pid : pids)
                if ((pid = fork()) == 0) count(), _exit(0);
            for (pid_t pid : pids) waitpid(pid, nullptr, 0);
        } else {
            std::thread a(count), b(count);
            a.join();
            b.join();
        }
        IniSettingsStore store(f.notices);
        EXPECT_EQ(settings::counter(store, settings::GameStarted), 2 * kEach);
        EXPECT_EQ(f.lines(), 0) << f.said.str();
    }
}

} // namespace
} // namespace qzr::gui
