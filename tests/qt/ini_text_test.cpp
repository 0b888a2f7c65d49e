// The settings file's INI text: what it reads, how it writes values, and that QSettings agrees both ways.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QSettings>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "system/ini_text.h"

namespace qzr::gui {
namespace {

namespace fs = std::filesystem;

std::string optionIn(const std::string& bytes) {
    std::string value = "<missing>";
    IniText::parse(bytes).get("Settings", "Option", value);
    return value;
}

TEST(IniText, ReadsTheSettingsSectionHoweverTheFileIsLaidOut) {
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

TEST(IniText, ValuesAreWrittenPlainWhenThatReadsBackTheSameAndQuotedOtherwise) {
    const struct {
        std::string value;
        std::string written;
    } cases[] = {
        {"12", "12"},
        {"True", "True"},
        {"-1", "-1"},
        {"", ""},
        {" 7 ", "\" 7 \""},
        {"1, 2", "\"1, 2\""},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\", "\"C:\\\\\""},
        {"line\nnext\ttab", "\"line\\nnext\\ttab\""},
        {std::string("\x01\x7f", 2), "\"\\x0001\\x007f\""},
        {"@home", "\"@@home\""}, // a leading "@" would mark a typed value
        {"Zoë", "\"Zoë\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IniText::encode(c.value), c.written) << c.value;
        EXPECT_EQ(IniText::decode(c.written), c.value) << c.written;
    }
}

TEST(IniText, AChangeKeepsEveryOtherLineInItsPlace) {
    IniText ini = IniText::parse("Loose=1\n[Settings]\nA=1\nOption=2\n\n[Other]\nX=\"a, b\"\n");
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

const char* const kValues[] = {"3", "True", "9007199254740993", "", " 7 ", "1, 2", "a;b=c", "say \"hi\"",
                               "C:\\dir", "line\nnext\ttab", "@home", "Zoë", "[x]"};

TEST_F(QSettingsAgrees, OnWhatQSettingsWrote) {
    {
        QSettings q(path(), QSettings::IniFormat);
        for (int i = 0; const char* v : kValues) q.setValue("Settings/K" + QString::number(i++), QString::fromUtf8(v));
    }
    const IniText ini = IniText::parse(bytes());
    for (int i = 0; const char* v : kValues) {
        std::string value;
        EXPECT_TRUE(ini.get("Settings", "K" + std::to_string(i++), value)) << v;
        EXPECT_EQ(value, v) << bytes();
    }
}

TEST_F(QSettingsAgrees, OnWhatWeWrote) {
    IniText ini;
    for (int i = 0; const char* v : kValues) ini.set("Settings", "K" + std::to_string(i++), v);
    put(ini.text());
    QSettings q(path(), QSettings::IniFormat);
    for (int i = 0; const char* v : kValues) {
        const QVariant value = q.value("Settings/K" + QString::number(i++));
        EXPECT_EQ(value.toString().toStdString(), v) << ini.text();
    }
}

} // namespace
} // namespace qzr::gui
