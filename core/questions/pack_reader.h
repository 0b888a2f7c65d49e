// Reading question packs: CSV text with the header level,question,a,b,c,d,correct into checked records.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "questions/bank.h"

namespace qzr::questions {

// The layout's limits, in characters.
inline constexpr size_t kMaxQuestionChars = 144;
inline constexpr size_t kMaxAnswerChars = 40;

// What is wrong, in which file, on the physical line where its record starts (0: the file as a whole).
struct Problem {
    std::string file;
    int line = 0;
    std::string what;
};
// "FILE:LINE: what", or "FILE: what" for the file as a whole.
std::string problemLine(const Problem& p);

// A record of a pack that passed every check.
struct PackQuestion {
    int level;
    Entry entry;
};

struct PackContents {
    std::vector<PackQuestion> questions;
    std::vector<Problem> problems;
};

// Reads packs one after another. A question already taken from an earlier record, of this pack or of one read
// before by the same reader, is a repeat. A record with problems is left out with one problem naming all of
// them; a file that is not UTF-8 or not CSV, has no usable header or holds nothing gives one problem and no
// records. The correct letter may be written in either case; the bank holds it in capitals.
class PackReader {
public:
    // The cells of one record: level, question, a, b, c, d, correct.
    static constexpr size_t kPackColumns = 7;
    using Cells = std::array<std::string_view, kPackColumns>;

    PackContents read(std::string_view text, const std::string& file);

private:
    struct Where {
        int file, line;
    };
    // Looked up by the cell's own text, without a copy.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Taken = std::unordered_map<std::string, Where, TextHash, std::equal_to<>>;

    void record(int line, const Cells& cells, const std::string& file, Taken& taken, PackContents& out);

    std::vector<std::string> files_; // the files used so far
    Taken taken_;                    // their questions
};

} // namespace qzr::questions
