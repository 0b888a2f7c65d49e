// Fuzz target: any bytes as a question pack; every record the reader keeps is one the game can show, every
// problem line is safe to print, and every bound holds.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "check.h"
#include "questions/pack_reader.h"
#include "questions/pack_text.h"

namespace {

using namespace qzr::questions;

// Characters, not bytes: the reader has already refused text that is not UTF-8.
size_t characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Shown as it is kept: nothing a label cannot draw, no white space to trim, not blank.
bool showable(const std::string& s, size_t limit) {
    return !firstUnshowable(s) && asShown(s) == s && !lookKey(s).empty() && characters(s) <= limit;
}

// No C0 or C1 control and no line break reaches a terminal.
bool printable(const std::string& line) {
    if (firstBadUtf8(line)) return false;
    for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) <= 0x9F) return false;
    }
    return !firstUnshowable(line);
}

void checkPack(const PackContents& pack, const PackLimits& limits) {
    QZR_FUZZ_CHECK(pack.questions.size() <= limits.recordsPerFile);
    QZR_FUZZ_CHECK(pack.problems.size() <= limits.problemsPerFile + 1);
    for (const auto& q : pack.questions) {
        QZR_FUZZ_CHECK(q.level >= 1 && q.level <= 15);
        QZR_FUZZ_CHECK(showable(q.entry.question, kMaxQuestionChars));
        std::set<std::string> looks;
        for (const std::string& answer : q.entry.answers) {
            QZR_FUZZ_CHECK(showable(answer, kMaxAnswerChars));
            looks.insert(lookKey(answer));
        }
        QZR_FUZZ_CHECK(looks.size() == 4);
        QZR_FUZZ_CHECK(q.entry.correct == "A" || q.entry.correct == "B" || q.entry.correct == "C" ||
                       q.entry.correct == "D");
    }
    for (const auto& p : pack.problems) {
        QZR_FUZZ_CHECK(!p.what.empty());
        QZR_FUZZ_CHECK(printable(problemLine(p)));
        QZR_FUZZ_CHECK(problemLine(p).size() < 4096);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PackReader reader;
    const auto contents = reader.read(text, "fuzz.csv");
    checkPack(contents, reader.limits());
    // Read again by a fresh reader, the same bytes give the same records and problems.
    PackReader again;
    const auto second = again.read(text, "fuzz.csv");
    QZR_FUZZ_CHECK(second.questions.size() == contents.questions.size());
    QZR_FUZZ_CHECK(second.problemCount() == contents.problemCount());

    // Bounds small enough for the fuzzer's inputs to reach: the text as the first half and the whole, then
    // again, through one reader, so the bounds over all packs come into play.
    PackLimits small;
    small.files = 3;
    small.bytesPerFile = 3000;
    small.bytes = 5000;
    small.recordsPerFile = 6;
    small.records = 10;
    small.cellsPerRow = 9;
    small.problemsPerFile = 3;
    PackReader bounded(small);
    size_t questions = 0;
    for (std::string_view part : {text.substr(0, size / 2), text, text, text}) {
        const auto pack = bounded.read(part, "\x1B[2J\n.csv");
        checkPack(pack, small);
        questions += pack.questions.size();
    }
    QZR_FUZZ_CHECK(questions <= small.records);
    return 0;
}
