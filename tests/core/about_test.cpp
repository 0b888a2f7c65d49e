// The About box: the torch in virtual time, the registry value conversions, System Info and the web labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_registry.h"
#include "recording_desktop_services.h"
#include "dialogs/about.h"

namespace qzr {
namespace {

const char* kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

struct Box {
    Box() : a(scheduler, registry, desktop) {
        a.onMessage = [this](const std::string& m) { messages.push_back(m); };
        a.onClose = [this] { ++closes; };
        aboutLoad(a);
    }
    // The torch frames shown now.
    std::vector<int> shownFrames() const {
        std::vector<int> v;
        for (int i = 0; i < 7; ++i)
            if (a.Image1[i].visible()) v.push_back(i);
        return v;
    }
    Scheduler scheduler;
    MemoryRegistry registry;
    RecordingDesktopServices desktop;
    About a;
    std::vector<std::string> messages;
    int closes = 0;
};

TEST(AboutTest, TorchRunsFramesZeroToSixThenZeroEveryFiftyMs) {
    Box b;
    EXPECT_EQ(b.a.torchFrame, 1);
    b.scheduler.advance(49);
    EXPECT_EQ(b.shownFrames(), std::vector<int>{0}) << "before the first tick the first frame stands";
    std::vector<int> sequence;
    for (int tick = 0; tick < 8; ++tick) {
        b.scheduler.advanceTo(50 * (tick + 1));
        const std::vector<int> shown = b.shownFrames();
        ASSERT_EQ(shown.size(), 1u) << "one frame at a time";
        sequence.push_back(shown.front());
    }
    EXPECT_EQ(sequence, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(b.a.torchFrame, 2);
}

TEST(AboutTest, OkClosesAndStopsTheTorch) {
    Box b;
    b.scheduler.advance(150); // frames 0, 1, 2
    aboutOkClick(b.a);
    EXPECT_EQ(b.closes, 1);
    EXPECT_FALSE(b.a.Timer1.enabled());
    b.scheduler.advance(1000);
    EXPECT_EQ(b.shownFrames(), std::vector<int>{2});
    aboutOkClick(b.a);
    EXPECT_EQ(b.closes, 1);
}

TEST(AboutTest, GetKeyValueConvertsStringsAndDoubleWords) {
    struct Case {
        const char* what;
        std::optional<RegistryValue> stored;
        bool found;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"missing value", std::nullopt, false, ""},
        {"string with its zero", MemoryRegistry::text("C:\\Windows\\msinfo32.exe"), true, "C:\\Windows\\msinfo32.exe"},
        {"string without zero", RegistryValue{REG_SZ, {'a', 'b', 'c'}}, true, "abc"},
        {"empty string", RegistryValue{REG_SZ, {0}}, true, ""},
        {"no bytes at all", RegistryValue{REG_SZ, {}}, true, ""},
        {"dword 1", RegistryValue{REG_DWORD, {1, 0, 0, 0}}, true, "1"},
        {"dword 0", RegistryValue{REG_DWORD, {0, 0, 0, 0}}, true, "0"},
        {"dword 256", RegistryValue{REG_DWORD, {0, 1, 0, 0}}, true, "256"},
        {"dword 0x0d0c0b0a", RegistryValue{REG_DWORD, {0x0a, 0x0b, 0x0c, 0x0d}}, true, "218893066"},
        {"dword high byte", RegistryValue{REG_DWORD, {0, 0, 0, 1}}, true, "16777216"},
        {"dword all ones", RegistryValue{REG_DWORD, {0xff, 0xff, 0xff, 0xff}}, true, "4294967295"},
        {"binary keeps the caller's text", RegistryValue{3, {1, 2, 3}}, true, "before"},
        {"string filling the buffer", RegistryValue{REG_SZ, std::vector<uint8_t>(1024, 'x')}, true,
         std::string(1024, 'x')},
        {"string too long for the buffer", RegistryValue{REG_SZ, std::vector<uint8_t>(1025, 'x')}, false, ""},
    };
    for (const Case& c : cases) {
        MemoryRegistry registry;
        if (c.stored) registry.set(RegistryRoot::LocalMachine, "K", "V", *c.stored);
        std::string text = "before";
        EXPECT_EQ(GetKeyValue(registry, RegistryRoot::LocalMachine, "K", "V", text), c.found) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST(AboutTest, SysInfoRunsTheRegistrysCommandLineFirst) {
    Box b;
    b.registry.set(RegistryRoot::LocalMachine, kMsinfoKey, "PATH",
                   MemoryRegistry::text("\"C:\\Program Files\\msinfo32.exe\" /report x.txt"));
    b.desktop.startable = {"C:\\Program Files\\msinfo32.exe"};
    b.desktop.path = {{"hardinfo", "/usr/bin/hardinfo"}};
    b.desktop.startable.insert("/usr/bin/hardinfo");
    sysInfoClick(b.a);
    EXPECT_EQ(b.desktop.started, std::vector<std::string>{"C:\\Program Files\\msinfo32.exe [/report] [x.txt]"});
    EXPECT_TRUE(b.messages.empty());
    EXPECT_EQ(b.registry.queries, std::vector<std::string>{std::string(kMsinfoKey) + " : PATH"});
}

TEST(AboutTest, SysInfoReportsARegistryProgramThatDoesNotStart) {
    Box b;
    b.registry.set(RegistryRoot::LocalMachine, kMsinfoKey, "PATH", MemoryRegistry::text("msinfo32.exe"));
    b.desktop.path = {{"hardinfo", "/usr/bin/hardinfo"}};
    b.desktop.startable = {"/usr/bin/hardinfo"};
    sysInfoClick(b.a);
    EXPECT_EQ(b.desktop.started, std::vector<std::string>{"msinfo32.exe"});
    EXPECT_EQ(b.messages, std::vector<std::string>{"System Information Is Unavailable At This Time"});
}

TEST(AboutTest, SysInfoUsesTheToolsLocationOnlyWhenMsinfo32IsThere) {
    for (bool present : {true, false}) {
        Box b;
        b.registry.set(RegistryRoot::LocalMachine, kLocationKey, "MSINFO", MemoryRegistry::text("C:\\Tools"));
        if (present) b.desktop.files = {"C:\\Tools\\MSINFO32.EXE"};
        b.desktop.startable = {"C:\\Tools\\MSINFO32.EXE"};
        sysInfoClick(b.a);
        if (present) {
            EXPECT_EQ(b.desktop.started, std::vector<std::string>{"C:\\Tools\\MSINFO32.EXE"});
            EXPECT_TRUE(b.messages.empty());
        } else {
            EXPECT_TRUE(b.desktop.started.empty());
            EXPECT_EQ(b.messages, std::vector<std::string>{kSysInfoUnavailable});
        }
    }
}

TEST(AboutTest, SysInfoStartsTheFirstMonitorOnThePathThatStarts) {
    Box b;
    // PATH order does not matter; the fixed list does.
    b.desktop.path = {{"xfce4-taskmanager", "/usr/bin/xfce4-taskmanager"},
                      {"gnome-system-monitor", "/opt/gnome/bin/gnome-system-monitor"},
                      {"hardinfo", "/usr/bin/hardinfo"}};
    b.desktop.startable = {"/opt/gnome/bin/gnome-system-monitor", "/usr/bin/xfce4-taskmanager"};
    sysInfoClick(b.a);
    EXPECT_EQ(b.desktop.started,
              (std::vector<std::string>{"/usr/bin/hardinfo", "/opt/gnome/bin/gnome-system-monitor"}));
    EXPECT_TRUE(b.messages.empty());
    EXPECT_EQ(b.registry.queries.size(), 2u) << "both registry values were looked for first";
}

TEST(AboutTest, SysInfoWithNothingToStartShowsTheMessage) {
    Box b;
    b.desktop.path = {{"plasma-systemmonitor", "/usr/bin/plasma-systemmonitor"}}; // found, but it fails to start
    sysInfoClick(b.a);
    EXPECT_EQ(b.desktop.started, std::vector<std::string>{"/usr/bin/plasma-systemmonitor"});
    EXPECT_EQ(b.messages, std::vector<std::string>{"System Information Is Unavailable At This Time"});

    Box empty;
    sysInfoClick(empty.a);
    EXPECT_TRUE(empty.desktop.started.empty());
    EXPECT_EQ(empty.messages.size(), 1u);
}

TEST(AboutTest, WebLabelsOpenTheirAddressesAndFailuresStaySilent) {
    Box b;
    b.desktop.canOpen = false;
    webLabelClick(b.a, b.a.Label2);
    webLabelClick(b.a, b.a.Label3);
    EXPECT_EQ(b.desktop.opened, (std::vector<std::string>{"https://qzr-screensaver.example.org/",
                                                          "https://qzr-screensaver.example.org/more/"}));
    EXPECT_TRUE(b.messages.empty());
    EXPECT_EQ(b.closes, 0);
}

TEST(AboutTest, SplitCommandLineKeepsQuotedBlanks) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"prog", {"prog"}},
        {"  prog  a   b ", {"prog", "a", "b"}},
        {"\"C:\\Program Files\\x.exe\" /a", {"C:\\Program Files\\x.exe", "/a"}},
        {"a \"\" b", {"a", "", "b"}},
        {"", {}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(splitCommandLine(line), words) << line;
}

TEST(AboutTest, TextsAndDisclaimer) {
    Box b;
    EXPECT_EQ(b.a.caption(), "About QZR Screen Saver");
    EXPECT_EQ(b.a.A.caption(), "QZR Screen Saver");
    EXPECT_EQ(b.a.lblVersion.caption(), "Version 1.0.18");
    EXPECT_EQ(b.a.Label1.caption(), "For other softwares created by me please visit:");
    EXPECT_EQ(b.a.Label4.caption(), "OR");
    const std::string& d = b.a.lblDisclaimer.caption();
    EXPECT_EQ(d.rfind("Warning:", 0), 0u);
    for (const char* part : {"The QZR Team", "free for anybody to use", "no responsibility for any damage",
                             "Debian 12 with X11", "Reverse engineering"})
        EXPECT_NE(d.find(part), std::string::npos) << part;
}

} // namespace
} // namespace qzr
