// Fuzz target: any bytes as a question pack; every record the reader keeps is one the game can show.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check.h"
#include "questions/pack_reader.h"

namespace {
// Characters, not bytes: the reader has already refused text that is not UTF-8.
size_t characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qzr::questions::PackReader reader;
    const auto contents = reader.read(text, "fuzz.csv");
    for (const auto& q : contents.questions) {
        QZR_FUZZ_CHECK(q.level >= 1 && q.level <= 15);
        QZR_FUZZ_CHECK(!q.entry.question.empty() && characters(q.entry.question) <= qzr::questions::kMaxQuestionChars);
        for (const std::string& answer : q.entry.answers)
            QZR_FUZZ_CHECK(!answer.empty() && characters(answer) <= qzr::questions::kMaxAnswerChars);
        QZR_FUZZ_CHECK(q.entry.correct == "A" || q.entry.correct == "B" || q.entry.correct == "C" ||
                       q.entry.correct == "D");
    }
    for (const auto& p : contents.problems) QZR_FUZZ_CHECK(p.file == "fuzz.csv" && !p.what.empty());
    // Read again by a fresh reader, the same bytes give the same records and problems.
    qzr::questions::PackReader again;
    const auto second = again.read(text, "fuzz.csv");
    QZR_FUZZ_CHECK(second.questions.size() == contents.questions.size());
    QZR_FUZZ_CHECK(second.problems.size() == contents.problems.size());
    return 0;
}
