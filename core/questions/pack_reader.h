// Reading question packs: CSV text with the header level,question,a,b,c,d,correct into checked records.
#pragma once
#include <algorithm>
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

// What one reader takes from all the packs it reads. Each is far above what a person writes (the built-in bank
// holds 608 questions; 100,000 questions take about 10 MiB) and keeps the time and memory of a load bounded
// whatever the files hold: a pack past a bound is cut there, with one problem saying so.
struct PackLimits {
    size_t files = 256;              // packs read; later ones are left out
    size_t bytesPerFile = 16u << 20; // a larger file is left out
    size_t bytes = 32u << 20;        // all packs together; a file that would pass it is left out
    size_t recordsPerFile = 50'000;  // rows below the header, good or bad; the rest of the file is left out
    size_t records = 100'000;        // rows of all packs together
    size_t cellsPerRow = 32;         // a row with more ends its file there
    size_t problemsPerFile = 20;     // problems kept with their text; the others are only counted
    size_t problemLines = 20;        // lines the saver prints about all packs at a start; then one count
};

// What is wrong, in which file, on the physical line where its record starts (0: the file as a whole).
struct Problem {
    std::string file;
    int line = 0;
    std::string what;
};
// "FILE:LINE: what", or "FILE: what" for the file as a whole.
// Its file name escaped (see escaped), as every text a problem line quotes.
std::string problemLine(const Problem& p);
// "16 MiB", or "1000 bytes" for a size that is not whole mebibytes.
std::string sizeText(size_t bytes);
// A file name fit for a problem line.
std::string shownName(const std::string& path);

// A record of a pack that passed every check.
struct PackQuestion {
    int level;
    Entry entry;
};

struct PackContents {
    std::vector<PackQuestion> questions;
    std::vector<Problem> problems; // the first few in the order of the file, and a bound's cut
    size_t problemsNotKept = 0;    // those past PackLimits::problemsPerFile

    size_t problemCount() const { return problems.size() + problemsNotKept; }
    // Keeps the problem, or counts it once `keep` are kept.
    void add(Problem p, size_t keep);
};

// Reads packs one after another, within its limits. A question already taken from an earlier record, of this
// pack or of one read before by the same reader, is a repeat; questions and answers are compared as they look
// (see lookKey), and a text is kept as it is shown (see asShown). A record with problems is left out with one problem naming all of
// them; a file that is not UTF-8 or not CSV, has no usable header or holds nothing gives one problem and no
// records. The correct letter may be written in either case; the bank holds it in capitals.
class PackReader {
public:
    // The cells of one record: level, question, a, b, c, d, correct.
    static constexpr size_t kPackColumns = 7;
    using Cells = std::array<std::string_view, kPackColumns>;

    explicit PackReader(const PackLimits& limits = {}) : limits_(limits) {}

    PackContents read(std::string_view text, const std::string& file);

    const PackLimits& limits() const { return limits_; }
    // What the reader still takes: files, and bytes of one more file.
    size_t filesLeft() const { return limits_.files - std::min(limits_.files, filesSeen_); }
    size_t bytesLeft() const { return std::min(limits_.bytesPerFile, limits_.bytes - std::min(limits_.bytes, bytes_)); }
    // Counts a file that was looked at but not read (it could not be, or was too large), against the files.
    void passOver() { ++filesSeen_; }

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
    // A whole file left out for a bound over all packs.
    PackContents refuse(const std::string& file, std::string what);

    PackLimits limits_;
    std::vector<std::string> files_; // the files used so far
    Taken taken_;                    // their questions, by lookKey
    size_t filesSeen_ = 0;           // files read, refused or passed over
    size_t bytes_ = 0, records_ = 0; // of every file read
};

} // namespace qzr::questions
