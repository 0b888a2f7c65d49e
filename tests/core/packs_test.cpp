// Pack files on disk: which names of the pack folders are read and in which order, files that must not be
// opened or read, the folders' places, and the checker's lines and exit status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "questions/check_questions.h"
#include "questions/pack_file.h"
#include "questions/packs.h"
#include "temp_folder.h"

namespace qzr::questions {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempFolder;

const std::string kHeader = "level,question,a,b,c,d,correct\n";

std::string pack(const std::string& question, int level = 1) {
    return kHeader + std::to_string(level) + "," + question + ",W,X,Y,Z,A\n";
}

std::vector<std::string> names(const std::vector<fs::path>& files) {
    std::vector<std::string> out;
    for (const fs::path& f : files) out.push_back(f.parent_path().filename().string() + "/" + f.filename().string());
    return out;
}

TEST(PacksTest, EveryCsvOfEachFolderByNameFolderAfterFolder) {
    TempFolder t;
    for (const char* name : {"site/b.csv", "site/a.csv", "mine/z.csv", "mine/B.csv", "mine/notes.txt",
                             "mine/.~lock.z.csv", "mine/.hidden.csv", "mine/old.csv.bak", "mine/.csv"})
        t.write(name, pack(name));
    std::vector<std::string> reported;
    const auto files = packFiles({t.path / "site", t.path / "missing", t.path / "mine"},
                                 [&](const std::string& line) { reported.push_back(line); });
    EXPECT_EQ(names(files), (std::vector<std::string>{"site/a.csv", "site/b.csv", "mine/B.csv", "mine/z.csv"}));
    EXPECT_TRUE(reported.empty()) << "a folder that does not exist has no packs, and that is no problem";

    const auto questions = readPacks(files, [&](const std::string& line) { reported.push_back(line); });
    ASSERT_EQ(questions.size(), 4u);
    EXPECT_EQ(questions[0].entry.question, "site/a.csv");
    EXPECT_EQ(questions[3].entry.question, "mine/z.csv");
}

TEST(PacksTest, OnlyRegularFilesAreOpenedAndNoneWithoutBound) {
    TempFolder t;
    const fs::path dir = t.path / "q";
    fs::create_directories(dir / "folder.csv");
    ASSERT_EQ(::mkfifo((dir / "pipe.csv").c_str(), 0600), 0); // opening it to read would wait for a writer
    fs::create_symlink(dir / "gone", dir / "dangling.csv");
    fs::create_symlink("/dev/zero", dir / "zero.csv"); // would never end
    t.write("q/good.csv", pack("Which?"));
    {
        const int fd = ::open((dir / "huge.csv").c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(PackLimits{}.bytesPerFile) + 1), 0); // sparse: no disk taken
        ::close(fd);
    }
    std::vector<std::string> reported;
    auto report = [&](const std::string& line) { reported.push_back(line); };
    const auto questions = readPacks(packFiles({dir}, report), report);
    const std::string d = dir.string() + "/";
    EXPECT_EQ(reported, (std::vector<std::string>{
                            d + "dangling.csv: cannot be read: No such file or directory",
                            d + "folder.csv: not a regular file",
                            d + "huge.csv: larger than 16 MiB",
                            d + "pipe.csv: not a regular file",
                            d + "zero.csv: not a regular file",
                        }));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].entry.question, "Which?");
}

TEST(PacksTest, TheSameQuestionThroughALinkIsARepeat) {
    TempFolder t;
    t.write("q/a.csv", pack("Which?"));
    fs::create_symlink(t.path / "q" / "a.csv", t.path / "q" / "b.csv");
    std::vector<std::string> reported;
    auto report = [&](const std::string& line) { reported.push_back(line); };
    readPacks(packFiles({t.path / "q"}, report), report);
    const std::string d = (t.path / "q").string() + "/";
    EXPECT_EQ(reported, (std::vector<std::string>{d + "b.csv:2: question already in " + d + "a.csv:2"}));
}

// A start prints the first problems of all packs together and then one line for the rest; a folder of too many
// packs gives its first ones by name.
TEST(PacksTest, ProblemLinesAndPacksAreBounded) {
    TempFolder t;
    for (const char* name : {"q/e.csv", "q/a.csv", "q/d.csv", "q/b.csv", "q/c.csv"})
        t.write(name, kHeader + "0,A?,W,X,Y,Z,A\n0,B?,W,X,Y,Z,A\n1," + name + ",W,X,Y,Z,A\n");
    PackLimits limits;
    limits.files = 3;
    limits.problemLines = 4;
    limits.problemsPerFile = 1;
    std::vector<std::string> reported;
    auto report = [&](const std::string& line) { reported.push_back(line); };
    const auto files = packFiles({t.path / "q"}, report, limits);
    EXPECT_EQ(names(files), (std::vector<std::string>{"q/a.csv", "q/b.csv", "q/c.csv"}));
    const auto questions = readPacks(files, report, limits);
    EXPECT_EQ(questions.size(), 3u);
    const std::string d = (t.path / "q").string();
    EXPECT_EQ(reported, (std::vector<std::string>{
                            d + ": more than 3 packs; only the first 3 by name are read",
                            d + "/a.csv:2: level 0 is outside 1 to 15",
                            d + "/b.csv:2: level 0 is outside 1 to 15",
                            d + "/c.csv:2: level 0 is outside 1 to 15",
                            "3 more problems in the question packs (qzr --check-questions FILE... lists them)",
                        }));
}

TEST(PacksTest, FoldersAreTheInstalledOneThenTheUsersOwn) {
    const fs::path installed = fs::path(QZR_TEST_INSTALL_DATADIR) / "qzr" / "questions";
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/x");
        EXPECT_EQ(standardPackFolders(), (std::vector<fs::path>{installed, "/data/x/qzr/questions"}));
    }
    ScopedEnv home("HOME", "/home/pat");
    for (const char* unusable : {"", "relative/path"}) {
        ScopedEnv xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(standardPackFolders(), (std::vector<fs::path>{installed, "/home/pat/.local/share/qzr/questions"}))
            << "XDG_DATA_HOME=\"" << unusable << "\"";
    }
    ScopedEnv xdg("XDG_DATA_HOME", QZR_TEST_INSTALL_DATADIR);
    EXPECT_EQ(standardPackFolders(), (std::vector<fs::path>{installed})) << "one folder named twice is read once";
}

TEST(CheckQuestionsTest, LinesAndExitStatus) {
    TempFolder t;
    const std::string good = t.write("good.csv", pack("Which?") + "2,Who?,W,X,Y,Z,b\n").string();
    const std::string bad = t.write("bad.csv", pack("Who?") + "16,When?,W,X,Y,Z,A\n").string();
    const std::string missing = (t.path / "missing.csv").string();

    EXPECT_EQ(checkQuestionFiles({}).exitStatus, 2);
    EXPECT_EQ(checkQuestionFiles({}).lines, (std::vector<std::string>{"usage: qzr --check-questions FILE..."}));

    const CheckReport clean = checkQuestionFiles({good});
    EXPECT_EQ(clean.exitStatus, 0);
    EXPECT_EQ(clean.lines, (std::vector<std::string>{good + ": 2 questions, no problems"}));

    // The files are read together, as the saver reads its packs: bad.csv repeats good.csv's "Who?".
    const CheckReport report = checkQuestionFiles({good, bad, missing});
    EXPECT_EQ(report.exitStatus, 1);
    EXPECT_EQ(report.lines, (std::vector<std::string>{
                                good + ": 2 questions, no problems",
                                bad + ":2: question already in " + good + ":3",
                                bad + ":3: level 16 is outside 1 to 15",
                                bad + ": 0 questions, 2 problems",
                                missing + ": cannot be read: No such file or directory",
                                missing + ": 0 questions, 1 problem",
                            }));
}

// The checker reads within the saver's bounds and says so: a file it would cut is not clean, the problems past
// the first few are counted, and a report that cannot be written is not a success.
TEST(CheckQuestionsTest, BoundsAreReportedAndAFailedWriteIsSeen) {
    TempFolder t;
    const std::string commas = t.write("commas.csv", pack("Which?") + std::string(1u << 20, ',')).string();
    const std::string many = t.write("many.csv", kHeader + "0,A?,W,X,Y,Z,A\n0,B?,W,X,Y,Z,A\n0,C?,W,X,Y,Z,A\n").string();
    PackLimits limits;
    limits.problemsPerFile = 1;
    const CheckReport report = checkQuestionFiles({commas, many}, limits);
    EXPECT_EQ(report.exitStatus, 1);
    EXPECT_EQ(report.lines, (std::vector<std::string>{
                                commas + ":3: a row of more than 32 cells; the rest of the file is left out",
                                commas + ": 1 question, 1 problem",
                                many + ":2: level 0 is outside 1 to 15",
                                many + ": 2 more problems not shown",
                                many + ": 0 questions, 3 problems",
                            }));

    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(writeLines(report.lines, full));
    std::fclose(full);
    std::FILE* file = std::fopen((t.path / "report.txt").c_str(), "w");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(writeLines(report.lines, file));
    std::fclose(file);
    std::string all;
    for (const std::string& line : report.lines) all += line + "\n";
    EXPECT_EQ(fs::file_size(t.path / "report.txt"), all.size());
}

TEST(CheckQuestionsTest, TheShippedSamplePackIsClean) {
    const CheckReport report = checkQuestionFiles({QZR_TEST_SAMPLE_PACK});
    std::string lines;
    for (const std::string& line : report.lines) lines += line + "\n";
    EXPECT_EQ(report.exitStatus, 0) << lines;
}

} // namespace
} // namespace qzr::questions
