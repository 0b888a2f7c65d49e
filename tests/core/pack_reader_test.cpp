// Reading question packs: the exact problem each bad file or record gets, a spreadsheet's own CSV, lengths in
// characters, strict UTF-8, repeats within and across packs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/pack_reader.h"
#include "questions/pack_text.h"

using namespace std::string_literals;

namespace qzr::questions {
namespace {

const std::string kHeader = "level,question,a,b,c,d,correct\n";

std::vector<std::string> problemsOf(const std::string& text, const std::string& file = "p.csv") {
    PackReader reader;
    std::vector<std::string> lines;
    for (const Problem& p : reader.read(text, file).problems) lines.push_back(problemLine(p));
    return lines;
}

std::string repeated(const std::string& unit, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += unit;
    return s;
}

TEST(PackReaderTest, EachBadFileGetsItsOneProblem) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"nothing", "", {"p.csv: empty"}},
        {"a byte-order mark and blank lines", "\xEF\xBB\xBF\r\n\r\n   \n", {"p.csv: empty"}},
        {"the header alone", kHeader, {"p.csv: no questions below the header"}},
        {"the header and rows of empty cells", kHeader + ",,,,,,\n,,,,,,\n", {"p.csv: no questions below the header"}},
        {"no header",
         "1,Which?,W,X,Y,Z,A\n",
         {"p.csv:1: the first row is not the header level,question,a,b,c,d,correct"}},
        {"one column missing", "\nlevel,question,a,b,c,d\n1,Which?,W,X,Y,Z\n", {"p.csv:2: missing column 'correct'"}},
        {"two missing",
         "level,question,a,b\n",
         {"p.csv:1: missing column 'c'", "p.csv:1: missing column 'd'", "p.csv:1: missing column 'correct'"}},
        {"a column twice",
         "level,question,a,b,c,d,correct,A\n1,Which?,W,X,Y,Z,A,W\n",
         {"p.csv:1: column 'a' appears twice"}},
        {"semicolons",
         "level;question;a;b;c;d;correct\n1;Which?;W;X;Y;Z;A\n",
         {"p.csv:1: columns are separated by semicolons, not commas"}},
        {"tabs", "level\tquestion\ta\tb\tc\td\tcorrect\n", {"p.csv:1: columns are separated by tabs, not commas"}},
        {"Latin-1", kHeader + "1,Which?,W,X,Y,Z,A\n2,Caf\xE9?,W,X,Y,Z,A\n", {"p.csv:3: not UTF-8"}},
        {"UTF-16", "\xFF\xFEl\0e\0v\0"s, {"p.csv:1: not UTF-8"}},
        {"a stray quote",
         kHeader + "1,Which?,W,X,Y,Z,A\n1,Say \"hi\",W,X,Y,Z,A\n",
         {"p.csv:3: not CSV: a quote out of place (put the whole text in quotes and double the quotes inside it)"}},
        {"text after a closing quote",
         kHeader + "1,\"Which\" one?,W,X,Y,Z,A\n",
         {"p.csv:2: not CSV: a quote out of place (put the whole text in quotes and double the quotes inside it)"}},
        {"a quote never closed",
         kHeader + "1,Which?,W,X,Y,Z,A\n1,\"Which one?,W,X,Y,Z,A\n1,Why?,W,X,Y,Z,A\n",
         {"p.csv:3: not CSV: a quote opened in the record on this line is never closed"}},
    };
    for (const Case& c : cases) EXPECT_EQ(problemsOf(c.text), c.expected) << c.name;
}

TEST(PackReaderTest, EachBadRecordGetsOneLineNamingAllItsProblems) {
    const std::string q144 = repeated("q", 144), a40 = repeated("a", 40);
    struct Case {
        std::string record, expected;
    };
    const std::vector<Case> cases = {
        {"16,Which?,W,X,Y,Z,A", "level 16 is outside 1 to 15"},
        {"0,Which?,W,X,Y,Z,A", "level 0 is outside 1 to 15"},
        {"-3,Which?,W,X,Y,Z,A", "level -3 is outside 1 to 15"},
        {"99999999999,Which?,W,X,Y,Z,A", "level 99999999999 is outside 1 to 15"},
        {"2.5,Which?,W,X,Y,Z,A", "level '2.5' is not a whole number"},
        {"one,Which?,W,X,Y,Z,A", "level 'one' is not a whole number"},
        {",Which?,W,X,Y,Z,A", "level is empty"},
        {"1,,W,X,Y,Z,A", "question is empty"},
        {"1,\"   \",W,X,Y,Z,A", "question is empty"},
        {"1,Which?,W,X,,Z,A", "answer c is empty"},
        {"1,Which?,W,X,Y", "answer d is empty; correct letter is empty"},
        {"1," + q144 + "q,W,X,Y,Z,A", "question longer than 144 characters (145)"},
        {"1,Which?,W," + a40 + "a,Y,Z,A", "answer b longer than 40 characters (41)"},
        {"1,Which?,W,X,Y,Z,E", "correct letter 'E' is not A, B, C or D"},
        {"1,Which?,W,X,Y,Z,AB", "correct letter 'AB' is not A, B, C or D"},
        {"1,Which?,W,X,Y,Z,2", "correct letter '2' is not A, B, C or D"},
        {"1,Which?,W,X,Y,W,A", "answers a and d are the same"},
        {"1,\"Which\nof these?\",W,X,Y,Z,A", "question holds a line break"},
        {"1,Which?,W,X,\"Y\tY\",Z,A", "answer c holds control character U+0009"},
        {"1,Which\xC2\x85?,W,X,Y,Z,A", "question holds a line break"},
        {"20,,W,W,Y,Z,x", "level 20 is outside 1 to 15; question is empty; answers a and b are the same; "
                          "correct letter 'x' is not A, B, C or D"},
    };
    for (const Case& c : cases) {
        // A good record before and after: the bad one is left out alone, named by the line it starts on.
        PackReader reader;
        const PackContents pack =
            reader.read(kHeader + "3,Before?,W,X,Y,Z,B\n" + c.record + "\n4,After?,W,X,Y,Z,C\n", "p.csv");
        ASSERT_EQ(pack.problems.size(), 1u) << c.record;
        EXPECT_EQ(problemLine(pack.problems[0]), "p.csv:3: " + c.expected) << c.record;
        ASSERT_EQ(pack.questions.size(), 2u) << c.record;
        EXPECT_EQ(pack.questions[1].entry.question, "After?");
    }
    // At the limits exactly, nothing is wrong.
    EXPECT_TRUE(problemsOf(kHeader + "1," + q144 + "," + a40 + ",X,Y,Z,A\n").empty());
}

TEST(PackReaderTest, SpreadsheetCsvLoads) {
    // As a spreadsheet saves it: a byte-order mark, CR LF, its own column order and a notes column, quoted
    // commas and doubled quotes, a cell spread over two lines, rows of empty cells, a lower-case letter.
    const std::string text =
        "\xEF\xBB\xBF"
        "Question,Level,A,B,C,D,Correct,Notes\r\n"
        "\"Which city is called \"\"the Pink City\"\"?\",3,Jaipur,Udaipur,Jodhpur,Bikaner,A,\"from a quiz, 2019\"\r\n"
        ",,,,,,,\r\n"
        "\"Pick the odd one out, please\",1,  Apple  ,\" Mango \",Carrot,Banana,c,\"two\r\nlines\"\r\n"
        "\"भारत की राजधानी क्या है?\",2,मुंबई,नई दिल्ली,कोलकाता,चेन्नई,B,\r\n"
        "bad level,16,W,X,Y,Z,A,\r\n";
    PackReader reader;
    const PackContents pack = reader.read(text, "sheet.csv");
    ASSERT_EQ(pack.questions.size(), 3u);
    const auto& [level0, first] = pack.questions[0];
    EXPECT_EQ(level0, 3);
    EXPECT_EQ(first.question, "Which city is called \"the Pink City\"?");
    EXPECT_EQ(first.answers, (std::array<std::string, 4>{"Jaipur", "Udaipur", "Jodhpur", "Bikaner"}));
    EXPECT_EQ(first.correct, "A");
    const auto& [level1, second] = pack.questions[1];
    EXPECT_EQ(level1, 1);
    EXPECT_EQ(second.question, "Pick the odd one out, please");
    EXPECT_EQ(second.answers, (std::array<std::string, 4>{"Apple", "Mango", "Carrot", "Banana"}));
    EXPECT_EQ(second.correct, "C");
    EXPECT_EQ(pack.questions[2].entry.answers[1], "नई दिल्ली");
    // The record after the two-line cell starts on line 7.
    ASSERT_EQ(pack.problems.size(), 1u);
    EXPECT_EQ(problemLine(pack.problems[0]), "sheet.csv:7: level 16 is outside 1 to 15");
}

TEST(PackReaderTest, LengthsCountCharactersNotBytes) {
    const std::string hindi144 = repeated("क", 144); // three bytes each
    EXPECT_TRUE(problemsOf(kHeader + "1," + hindi144 + ",अ,ब,स,द,A\n").empty());
    EXPECT_EQ(problemsOf(kHeader + "1," + hindi144 + "ा,W,X,Y,Z,A\n"),
              (std::vector<std::string>{"p.csv:2: question longer than 144 characters (145)"}));
    EXPECT_EQ(problemsOf(kHeader + "1,Which?," + repeated("é", 41) + ",X,Y,Z,A\n"),
              (std::vector<std::string>{"p.csv:2: answer a longer than 40 characters (41)"}));
}

TEST(PackReaderTest, OnlyWellFormedUtf8IsText) {
    struct Case {
        const char* name;
        std::string bytes;
        bool good;
    };
    const std::vector<Case> cases = {
        {"ASCII", "abc", true},
        {"two, three and four bytes", "\xC3\xA9\xE0\xA4\x95\xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"lone continuation byte", "a\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut short at the end", "ab\xE0\xA4", false},
        {"cut short before ASCII", "\xE0\xA4x", false},
        {"invalid lead byte", "\xFF", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!firstBadUtf8(c.bytes).has_value(), c.good) << c.name;
    EXPECT_EQ(firstBadUtf8("ok\xC3\xA9 \xC0\xAF"), 5u);
    EXPECT_EQ(characterCount("aé क😀"), 5u);
}

TEST(PackReaderTest, LineNumbersFollowEveryKindOfLineEnd) {
    // LF, CR LF and a lone CR each end a physical line; the bad record starts on line 5.
    const std::string text =
        "level,question,a,b,c,d,correct\r\n1,One?,W,X,Y,Z,A\r1,Two?,W,X,Y,Z,A\n\n0,Three?,W,X,Y,Z,A\n";
    EXPECT_EQ(problemsOf(text), (std::vector<std::string>{"p.csv:5: level 0 is outside 1 to 15"}));
    EXPECT_EQ(problemsOf(kHeader + "\n\n1,Caf\xE9,W,X,Y,Z,A"), (std::vector<std::string>{"p.csv:4: not UTF-8"}));
}

TEST(PackReaderTest, AQuestionIsTakenOnceWithinAndAcrossPacks) {
    PackReader reader;
    const PackContents first = reader.read(kHeader + "1,Which?,W,X,Y,Z,A\n2,Which?,P,Q,R,S,B\n", "a.csv");
    EXPECT_EQ(first.questions.size(), 1u);
    ASSERT_EQ(first.problems.size(), 1u);
    EXPECT_EQ(problemLine(first.problems[0]), "a.csv:3: question already on line 2");

    // A file that is not used takes no questions, so its records do not count as repeats later.
    const PackContents broken = reader.read(kHeader + "1,Who?,W,X,Y,Z,A\n1,\"open,W,X,Y,Z,A\n", "broken.csv");
    EXPECT_TRUE(broken.questions.empty());

    const PackContents second = reader.read(kHeader + "5,Which?,W,X,Y,Z,A\n5,Who?,W,X,Y,Z,A\n", "b.csv");
    ASSERT_EQ(second.problems.size(), 1u);
    EXPECT_EQ(problemLine(second.problems[0]), "b.csv:2: question already in a.csv:2");
    ASSERT_EQ(second.questions.size(), 1u);
    EXPECT_EQ(second.questions[0].entry.question, "Who?");

    // A bad record takes nothing either: the same question later in good shape is used.
    const PackContents third = reader.read(kHeader + "0,When?,W,X,Y,Z,A\n1,When?,W,X,Y,Z,A\n", "c.csv");
    EXPECT_EQ(third.questions.size(), 1u);
}

// What a one-line label cannot show: line breaks of every kind, controls, characters that draw as nothing. A
// text is taken as it looks, so one of spaces alone is empty and two answers that look alike are the same.
TEST(PackReaderTest, TextsAreTakenAsTheyLook) {
    struct Case {
        std::string record, expected;
    };
    const std::vector<Case> cases = {
        {"1,Which\u2028one?,W,X,Y,Z,A", "question holds a line break"},
        {"1,Which?\u2029,W,X,Y,Z,A", "question holds a line break"},
        {"1,Which\x0Bone?,W,X,Y,Z,A", "question holds a line break"},
        {"1,\x1B]0;owned\x07Which?,W,X,Y,Z,A", "question holds control character U+001B"},
        {"1,Which\xC2\x9B"
         "2J?,W,X,Y,Z,A",
         "question holds control character U+009B"},
        {"1,\"Which\0?\",W,X,Y,Z,A"s, "question holds control character U+0000"},
        {"1,\u00A0\u3000\u2003,W,X,Y,Z,A", "question is empty"},
        {"1,Which?,\u200B,X,Y,Z,A", "answer a holds invisible character U+200B"},
        {"1,Which?,W,X\u200D,Y,Z,A", "answer b holds invisible character U+200D"},
        {"1,Which?,W,X,Y\uFEFFY,Z,A", "answer c holds invisible character U+FEFF"},
        {"1,Which?,W,X,Y,\u3164,A", "answer d holds invisible character U+3164"},
        {"1,Wh\u202Eich?,W,X,Y,Z,A", "question holds invisible character U+202E"},
        {"1,Which?,W,X,Y,\uFE0F,A", "answer d is empty"},
        {"1,Which?,Paris,Paris\u00A0,Y,Z,A", "answers a and b are the same"},
        {"1,Which?,New  York,X,New\u2002York,Z,A", "answers a and c are the same"},
        {"1,Which?,W,X,\u2764,\u2764\uFE0F,A", "answers c and d are the same"},
        {"1,Before?\u00A0 ,W,X,Y,Z,A", "question already on line 2"},
    };
    for (const Case& c : cases) {
        PackReader reader;
        const PackContents pack = reader.read(kHeader + "3,Before?,W,X,Y,Z,B\n" + c.record + "\n", "p.csv");
        ASSERT_EQ(pack.problems.size(), 1u) << c.record;
        EXPECT_EQ(problemLine(pack.problems[0]), "p.csv:3: " + c.expected) << c.record;
        EXPECT_EQ(pack.questions.size(), 1u) << c.record;
    }
    // Kept as shown: the spaces around gone, each run inside one plain space; an emoji keeps its selector.
    PackReader reader;
    const PackContents pack =
        reader.read(kHeader + "1,\u3000Which\u00A0\u00A0one?\u2003,\u2764\uFE0F,X,Y,Z,A\n", "p.csv");
    ASSERT_EQ(pack.questions.size(), 1u);
    EXPECT_EQ(pack.questions[0].entry.question, "Which one?");
    EXPECT_EQ(pack.questions[0].entry.answers[0], "\u2764\uFE0F");
}

// Problem lines quote the file's own text: nothing in it reaches a terminal or a log as a control, and a cell of
// any length takes a short line.
TEST(PackReaderTest, ProblemLinesQuoteTextEscapedAndShort) {
    struct Case {
        std::string record, expected;
    };
    const std::vector<Case> cases = {
        {"\x1B]0;owned\x07,Which?,W,X,Y,Z,A", "level '\\x1B]0;owned\\x07' is not a whole number"},
        {"\"1\n2\",Which?,W,X,Y,Z,A", "level '1\\n2' is not a whole number"},
        {"\"1\0\",Which?,W,X,Y,Z,A"s, "level '1\\x00' is not a whole number"},
        {"1,Which?,W,X,Y,Z,\"\x1B[2J\"", "correct letter '\\x1B[2J' is not A, B, C or D"},
        {"1,Which?,W,X,Y,Z,\u200B\u2028\u00A0\\", "correct letter '\\u200B\\u2028\\u00A0\\\\' is not A, B, C or D"},
        {repeated("9", 5000) + ",Which?,W,X,Y,Z,A", "level " + repeated("9", 40) + "\u2026 is outside 1 to 15"},
        {"1,Which?,W,X,Y,Z," + repeated("é", 100),
         "correct letter '" + repeated("é", 40) + "\u2026' is not A, B, C or D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(problemsOf(kHeader + c.record + "\n"), (std::vector<std::string>{"p.csv:2: " + c.expected}))
            << c.expected;
    // The file's name too, and a name that is not UTF-8.
    EXPECT_EQ(problemsOf("", "\x1B[2Jp\n\xFF.csv"), (std::vector<std::string>{"\\x1B[2Jp\\n\\xFF.csv: empty"}));
}

// Every bound cuts or leaves out with one problem that names it, keeping what came before. The bounds are set
// small here; BoundsHoldAtTheirRealSize reads at the real ones.
TEST(PackReaderTest, EachBoundCutsWithOneProblem) {
    auto records = [&](int from, int n) {
        std::string s = kHeader;
        for (int i = from; i < from + n; ++i) s += "1,Q" + std::to_string(i) + "?,W,X,Y,Z,A\n";
        return s;
    };
    PackLimits small;
    small.files = 3;
    PackLimits tight = small; // for the bounds on bytes alone: the other cases' texts are larger
    tight.bytesPerFile = 100;
    tight.bytes = 150;
    small.recordsPerFile = 4;
    small.records = 6;
    small.cellsPerRow = 9;
    small.problemsPerFile = 2;

    struct Read {
        std::string text;
        size_t questions;
        std::vector<std::string> problems;
        size_t notKept = 0;
    };
    struct Case {
        const char* name;
        std::vector<Read> reads;            // by one reader, one after another
        const PackLimits* limits = nullptr; // `small` unless given
    };
    const std::vector<Case> cases = {
        {"cells per row",
         {{records(0, 1) + "1,Q?,W,X,Y,Z,A,n,n,n\n1,Q9?,W,X,Y,Z,A\n",
           1,
           {"p.csv:3: a row of more than 9 cells; the rest of the file is left out"}}}},
        {"a line of commas",
         {{records(0, 1) + repeated(",", 100) + "\n1,Q9?,W,X,Y,Z,A\n",
           1,
           {"p.csv:3: a row of more than 9 cells; the rest of the file is left out"}}}},
        {"records per file", {{records(0, 6), 4, {"p.csv:6: more than 4 records; the rest of the file is left out"}}}},
        {"bad records count too",
         {{records(0, 2) + "0,A?,W,X,Y,Z,A\n0,B?,W,X,Y,Z,A\n1,C?,W,X,Y,Z,A\n",
           2,
           {"p.csv:4: level 0 is outside 1 to 15", "p.csv:5: level 0 is outside 1 to 15",
            "p.csv:6: more than 4 records; the rest of the file is left out"}}}},
        {"a cut is kept past the problems kept",
         {{kHeader + repeated("0,A?,W,X,Y,Z,A\n", 5),
           0,
           {"p.csv:2: level 0 is outside 1 to 15", "p.csv:3: level 0 is outside 1 to 15",
            "p.csv:6: more than 4 records; the rest of the file is left out"},
           2}}},
        {"records in all",
         {{records(0, 4), 4, {}},
          {records(10, 3),
           2,
           {"p.csv:4: more than 6 records in all packs together; the rest of "
            "the file is left out"}}}},
        {"problems kept",
         {{kHeader + repeated("0,A?,W,X,Y,Z,A\n", 4),
           0,
           {"p.csv:2: level 0 is outside 1 to 15", "p.csv:3: level 0 is outside 1 to 15"},
           2}}},
        {"bytes of a file", {{records(0, 1) + repeated(" ", 300), 0, {"p.csv: larger than 100 bytes"}}}, &tight},
        {"bytes in all",
         {{records(0, 3), 3, {}},
          {records(3, 3), 0, {"p.csv: left out: the packs together would be larger than 150 bytes"}},
          {records(3, 1), 1, {}}},
         &tight},
        {"files",
         {{records(0, 1), 1, {}},
          {"", 0, {"p.csv: empty"}},
          {records(1, 1), 1, {}},
          {records(2, 1), 0, {"p.csv: left out: more than 3 packs"}}}},
    };
    for (const Case& c : cases) {
        PackReader reader(c.limits ? *c.limits : small);
        for (const Read& r : c.reads) {
            const PackContents pack = reader.read(r.text, "p.csv");
            std::vector<std::string> lines;
            for (const Problem& p : pack.problems) lines.push_back(problemLine(p));
            EXPECT_EQ(pack.questions.size(), r.questions) << c.name;
            EXPECT_EQ(lines, r.problems) << c.name;
            EXPECT_EQ(pack.problemsNotKept, r.notKept) << c.name;
        }
    }
}

// At the real bounds: a good row and then megabytes of commas is one cut, not gigabytes of cells, and a pack of
// one row repeated stops at the records' bound with twenty problems and the cut kept, the rest counted.
TEST(PackReaderTest, BoundsHoldAtTheirRealSize) {
    PackReader reader;
    const PackContents commas = reader.read(kHeader + "1,Which?,W,X,Y,Z,A\n" + std::string(8u << 20, ','), "c.csv");
    EXPECT_EQ(commas.questions.size(), 1u);
    ASSERT_EQ(commas.problems.size(), 1u);
    EXPECT_EQ(problemLine(commas.problems[0]),
              "c.csv:3: a row of more than 32 cells; the rest of the file is left out");

    const PackContents same = reader.read(kHeader + repeated("1,Which?,W,X,Y,Z,A\n", 60'000), "r.csv");
    EXPECT_EQ(same.questions.size(), 0u); // c.csv took the question
    ASSERT_EQ(same.problems.size(), 21u);
    EXPECT_EQ(same.problemCount(), 50'001u);
    EXPECT_EQ(problemLine(same.problems[19]), "r.csv:21: question already in c.csv:2");
    EXPECT_EQ(problemLine(same.problems[20]),
              "r.csv:50002: more than 50,000 records; the rest of the file is left out");
}

} // namespace
} // namespace qzr::questions
