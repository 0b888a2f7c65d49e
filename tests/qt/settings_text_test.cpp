// The settings file's text: what it reads, how it writes values, and that QSettings agrees both ways.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QSettings>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "system/settings_text.h"

namespace qzr::gui {
namespace {

namespace fs = std::filesystem;

std::string optionIn(const std::string& bytes) {
    std::string value = "<missing>";
    SettingsText::parse(bytes).get("Settings", "Option", value);
    return value;
}

TEST(SettingsText, ReadsTheSettingsSectionHoweverTheFileIsLaidOut) {
    const struct {
        const char* name;
        std::string bytes;
        const char* option;
    } cases[] = {
        {"plain", "[Settings]\nOption=3\n", "3"},
        {"byte order mark and CR LF", "\xEF\xBB\xBF[Settings]\r\nOption=3\r\n", "3"},
        {"old Mac line ends, no last line end", "[Settings]\rOption=3", "3"},
        {"spaces around names and values", "  [ Settings ]\n\t Option =  3 \n", "3"},
        {"quoted", "[Settings]\nOption=\"3\"\n", "3"},
        {"quoted by QSettings for its comma", "[Settings]\nOption=\"1, 2\"\n", "1, 2"},
        {"an escape is read as it stands", "[Settings]\nOption=\"a\\nb\"\n", "a\\nb"},
        {"a lone quote", "[Settings]\nOption=\"\n", "\""},
        {"beside QSettings' [General]", "[General]\nOption=1\n\n[Settings]\nOption=3\n", "3"},
        {"comment", "[Settings]\n;Option=1\nOption=3\n", "3"},
        {"a later value wins", "[Settings]\nOption=1\nOption=3\n", "3"},
        {"a repeated section joins the first", "[Settings]\nOption=1\n[Other]\nOption=2\n[Settings]\nOption=3\n", "3"},
        {"other sections only", "[Other]\nOption=3\n", "<missing>"},
        {"before any section", "Option=3\n[Settings]\n", "<missing>"},
        {"names are exact", "[settings]\noption=3\n", "<missing>"},
        {"a line without a value", "[Settings]\nOption\n", "<missing>"},
        {"a header that does not close", "[Settings\nOption=3\n", "3"},
        {"binary", std::string("\0\x01[Settings\xff]\0=\n\x80Option\0=3", 26), "<missing>"},
        {"empty", "", "<missing>"},
    };
    for (const auto& c : cases) EXPECT_EQ(optionIn(c.bytes), c.option) << c.name;
}

// The program stores numbers and True or False; anything else is written as it is on one line.
TEST(SettingsText, ValuesAreWrittenAsTheyAreOnOneLine) {
    const struct {
        std::string value;
        std::string line;
        std::string read;
    } cases[] = {
        {"12", "Option=12", "12"},
        {"True", "Option=True", "True"},
        {"-1", "Option=-1", "-1"},
        {"", "Option=", ""},
        {"1, 2", "Option=1, 2", "1, 2"},
        {"Zoë", "Option=Zoë", "Zoë"},
        {"line\nnext", "Option=line next", "line next"},
        {"a\r\n[Settings]\nLaunched=9", "Option=a  [Settings] Launched=9", "a  [Settings] Launched=9"},
    };
    for (const auto& c : cases) {
        SettingsText ini = SettingsText::parse("[Settings]\nLaunched=1\n");
        ini.set("Settings", "Option", c.value);
        EXPECT_EQ(ini.text(), "[Settings]\nLaunched=1\n" + c.line + "\n") << c.value;
        const SettingsText again = SettingsText::parse(ini.text());
        std::string value, launched;
        EXPECT_TRUE(again.get("Settings", "Option", value) && again.get("Settings", "Launched", launched));
        EXPECT_EQ(value, c.read);
        EXPECT_EQ(launched, "1") << c.value;
    }
}

TEST(SettingsText, AChangeKeepsEveryOtherLineInItsPlace) {
    SettingsText ini = SettingsText::parse("Loose=1\n[Settings]\nA=1\nOption=2\n\n[Other]\nX=\"a, b\"\n");
    ini.set("Settings", "Option", "3");
    ini.set("Settings", "Launched", "1");
    ini.set("New", "K", "v");
    EXPECT_EQ(ini.text(), "Loose=1\n\n[Settings]\nA=1\nOption=3\nLaunched=1\n\n[Other]\nX=\"a, b\"\n\n[New]\nK=v\n");
}

// Both ways through a real file: what QSettings writes we read, and what we write QSettings reads.
class QSettingsAgrees : public ::testing::Test {
protected:
    QSettingsAgrees() : file_(fs::temp_directory_path() / ("qzr-ini-" + std::to_string(getpid()) + ".ini")) {}
    ~QSettingsAgrees() override { fs::remove(file_); }
    QString path() const { return QString::fromStdString(file_.string()); }
    std::string bytes() const {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void put(const std::string& bytes) const {
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    fs::path file_;
};

// What the program stores, which both read alike, and texts that QSettings writes as they are or only quoted.
const char* const kStored[] = {"3", "0", "-1", "True", "False", "9007199254740993", ""};
const char* const kValues[] = {"3", "0", "-1", "True", "False", "9007199254740993", "", "1, 2", "a;b=c", "Zoë", "[x]"};

TEST_F(QSettingsAgrees, OnWhatQSettingsWrote) {
    {
        QSettings q(path(), QSettings::IniFormat);
        for (int i = 0; const char* v : kValues) q.setValue("Settings/K" + QString::number(i++), QString::fromUtf8(v));
    }
    const SettingsText ini = SettingsText::parse(bytes());
    for (int i = 0; const char* v : kValues) {
        std::string value;
        EXPECT_TRUE(ini.get("Settings", "K" + std::to_string(i++), value)) << v;
        EXPECT_EQ(value, v) << bytes();
    }
}

TEST_F(QSettingsAgrees, OnWhatWeWrote) {
    SettingsText ini;
    for (int i = 0; const char* v : kStored) ini.set("Settings", "K" + std::to_string(i++), v);
    put(ini.text());
    QSettings q(path(), QSettings::IniFormat);
    for (int i = 0; const char* v : kStored) {
        const QVariant value = q.value("Settings/K" + QString::number(i++));
        EXPECT_EQ(value.toString().toStdString(), v) << ini.text();
    }
}

} // namespace
} // namespace qzr::gui
