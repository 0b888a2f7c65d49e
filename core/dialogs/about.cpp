// The About box: its controls, the torch animation, the web labels and the start of the system information program.
#include "dialogs/about.h"

#include "board/pictures.h"

namespace qzr {

namespace {
constexpr const char* kDisclaimer =
    "Warning: QZR Screen Saver is made by The QZR Team and is free for anybody to use. "
    "The QZR Team takes no responsibility for any damage, of any kind, that may come from using it. "
    "It has been tested on Debian 12 with X11. Reverse engineering of this software is not allowed.";

// The registry's value size limit as the About box reads it: larger values do not fit its buffer.
constexpr size_t kValueBuffer = 1024;

void label(Control& c, const std::string& text, Color back, bool transparent) {
    c.init(text, true).font(About::kFace, 8.25).colors(About::kLightOrange, back);
    c.transparent = transparent;
}
} // namespace

About::About(Scheduler& s, Registry& r, DesktopServices& d) : Form("About"), scheduler(s), registry(r), desktop(d) {
    setCaption("About QZR Screen Saver");
    setBackColor(kMenuText);
    width = 6045;
    height = 5100;

    label(A, "QZR Screen Saver", kMenuText, false);
    A.font(kFace, 9.75, true);
    label(lblVersion, "Version 1.0.18", kMenuText, false);
    label(lblDisclaimer, kDisclaimer, kMenuText, false);
    label(Label1, "For other softwares created by me please visit:", {}, true);
    label(Label2, kFirstPage, {}, true);
    label(Label4, "OR", {}, true);
    label(Label3, kSecondPage, {}, true);
    lblDisclaimer.wordWrap = true;
    for (Control* c : {&A, &lblVersion, &Label1, &Label2, &Label4, &Label3}) c->wordWrap = false;

    for (int i = 0; i < 7; ++i) Image1[i].init("", i == 0).pic(pictures::torch(i));
    Image2.pic(pictures::kPortrait);
    for (Control* b : {&CmdOK, &CmdSysInfo}) {
        b->font(kFace, 8.25).colors({0, 0, 0}, kLightOrange);
        b->transparent = false;
    }
    CmdOK.init("OK", true);
    CmdSysInfo.init("System Info", true);
}

void aboutLoad(About& a) {
    a.torchFrame = 1;
    a.Timer1.onTick = [&a] { torchTick(a); };
}

void torchTick(About& a) {
    for (Control& frame : a.Image1) frame.setVisible(false);
    a.Image1[a.torchFrame - 1].setVisible(true);
    a.torchFrame = a.torchFrame < 7 ? a.torchFrame + 1 : 1;
}

void aboutTerminate(About& a) { a.Timer1.setEnabled(false); }

void aboutOkClick(About& a) {
    if (a.closed) return;
    a.closed = true;
    aboutTerminate(a);
    if (a.onClose) a.onClose();
}

void webLabelClick(About& a, const Control& label) { a.desktop.openAddress(label.caption()); }

void sysInfoClick(About& a) {
    if (!StartSysInfo(a.registry, a.desktop) && a.onMessage) a.onMessage(kSysInfoUnavailable);
}

bool StartSysInfo(Registry& registry, DesktopServices& desktop) {
    std::string value;
    if (GetKeyValue(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value)) {
        std::vector<std::string> words = splitCommandLine(value);
        if (words.empty()) return false;
        const std::string program = words.front();
        words.erase(words.begin());
        return desktop.startProgram(program, words);
    }
    if (GetKeyValue(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO",
                    value)) {
        const std::string file = value + "\\MSINFO32.EXE";
        if (desktop.fileExists(file)) return desktop.startProgram(file, {});
    }
    // Desktops without that registry have their own system monitors; the first one that starts will do.
    for (const char* name : kSysInfoPrograms)
        if (auto path = desktop.findOnPath(name))
            if (desktop.startProgram(*path, {})) return true;
    return false;
}

bool GetKeyValue(Registry& registry, RegistryRoot root, const std::string& keyName, const std::string& valueName,
                 std::string& keyVal) {
    auto value = registry.query(root, keyName, valueName);
    if (!value || value->data.size() > kValueBuffer) {
        keyVal = "";
        return false;
    }
    const std::vector<uint8_t>& bytes = value->data;
    if (value->type == REG_SZ) {
        std::string text(bytes.begin(), bytes.end());
        if (!text.empty() && text.back() == '\0') text.pop_back(); // the terminating zero
        keyVal = text;
    } else if (value->type == REG_DWORD) {
        // A double word is stored low byte first; its text is the unsigned number in decimal.
        uint32_t number = 0;
        for (size_t i = 0; i < bytes.size() && i < 4; ++i) number |= uint32_t(bytes[i]) << (8 * i);
        keyVal = std::to_string(number);
    }
    return true;
}

std::vector<std::string> splitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

} // namespace qzr
