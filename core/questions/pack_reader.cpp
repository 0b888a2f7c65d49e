// The pack reader: libcsv splits the text into rows line by line, so each record knows the line it starts on;
// the header places the columns; each record is checked against the layout's limits and the rows before it.
#include "questions/pack_reader.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>

#include "questions/pack_text.h"

namespace qzr::questions {

std::string problemLine(const Problem& p) {
    const std::string file = shownName(p.file);
    return p.line > 0 ? file + ":" + std::to_string(p.line) + ": " + p.what : file + ": " + p.what;
}

std::string shownName(const std::string& path) { return escaped(path, 200); }

std::string sizeText(size_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

void PackContents::add(Problem p, size_t keep) {
    if (problems.size() < keep) problems.push_back(std::move(p));
    else ++problemsNotKept;
}

namespace {

using Cells = PackReader::Cells;
constexpr size_t kPackColumns = PackReader::kPackColumns;
constexpr std::string_view kBom = "\xEF\xBB\xBF";
enum Column { Level, Question, A, B, C, D, Correct };
constexpr std::array<std::string_view, kPackColumns> kColumnNames{"level", "question", "a", "b", "c", "d", "correct"};

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The physical line (from 1) that holds byte `offset`; CR LF, LF and a lone CR each end a line.
int lineAt(std::string_view text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
    return line;
}

std::string codePoint(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

std::string plain(size_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The problem of one text cell, or empty; `shown` gets the text as the screen shows it.
std::string textProblem(const std::string& name, std::string_view text, size_t limit, std::string& shown) {
    if (auto bad = firstUnshowable(text)) {
        if (bad->kind == Unshowable::LineBreak) return name + " holds a line break";
        if (bad->kind == Unshowable::Control) return name + " holds control character " + codePoint(bad->c);
        return name + " holds invisible character " + codePoint(bad->c);
    }
    shown = asShown(text);
    if (lookKey(shown).empty()) return name + " is empty";
    const size_t n = characterCount(shown);
    if (n > limit) return name + " longer than " + std::to_string(limit) + " characters (" + std::to_string(n) + ")";
    return {};
}

std::string levelProblem(std::string_view text, int& level) {
    if (text.empty()) return "level is empty";
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (end != text.data() + text.size()) return "level '" + escaped(text) + "' is not a whole number";
    if (ec != std::errc() || level < 1 || level > 15) return "level " + escaped(text) + " is outside 1 to 15";
    return {};
}

std::string correctProblem(std::string_view text, std::string& letter) {
    if (text.empty()) return "correct letter is empty";
    if (text.size() == 1) {
        const char c = static_cast<char>(text[0] >= 'a' && text[0] <= 'd' ? text[0] - 'a' + 'A' : text[0]);
        if (c >= 'A' && c <= 'D') {
            letter.assign(1, c);
            return {};
        }
    }
    return "correct letter '" + escaped(text) + "' is not A, B, C or D";
}

// One file's pass: rows from libcsv, the header, then records.
class PackParse {
public:
    // `records`: how many rows the file may still give, the bound over all packs included.
    PackParse(std::string_view text, const std::string& file, PackContents& out, const PackLimits& limits,
              size_t records)
        : text_(text), file_(file), out_(out), limits_(limits), recordsLeft_(records) {}

    // False when the file gives no records at all (its one problem is in `out`).
    bool run() {
        feedLines();
        if (cut_) return true;
        if (stopped_) return false;
        if (!header_) return wholeFile("empty");
        if (records_ == 0) return wholeFile("no questions below the header");
        return true;
    }

    // Called for each record of the body: its start line and its cells by column.
    std::function<void(int line, const Cells& cells)> onRecord;
    // Rows given to onRecord.
    size_t records() const { return records_; }

private:
    // The file ends here for a bound; what came before stays, and this problem is kept past the others' bound.
    void cut(std::string what, int line) {
        out_.problems.push_back(Problem{file_, line, std::move(what)});
        stopped_ = cut_ = true;
    }

    bool wholeFile(std::string what, int line = 0) {
        out_.questions.clear();
        out_.problems.assign(1, Problem{file_, line, std::move(what)});
        stopped_ = true;
        return false;
    }

    // The text goes to libcsv one physical line at a time; a row begins on the first line with content that is
    // fed while no row is open, and a row's end closes it.
    void feedLines() {
        csv_parser p;
        if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0) {
            wholeFile("cannot be read: out of memory");
            return;
        }
        int line = 0;
        for (size_t pos = 0; pos < text_.size() && !stopped_;) {
            ++line;
            const size_t textEnd = lineTextEnd(pos), end = lineEnd(textEnd);
            const bool content = !trimmed(text_.substr(pos, textEnd - pos)).empty();
            if (content && !rowOpen_) rowStart_ = line, rowOpen_ = true;
            if (csv_parse(&p, text_.data() + pos, end - pos, onField, onRowEnd, this) != end - pos) {
                parseFailed(csv_error(&p), line);
                break;
            }
            pos = end;
        }
        if (!stopped_ && csv_fini(&p, onField, onRowEnd, this) != 0) parseFailed(CSV_EPARSE, rowStart_, true);
        csv_free(&p);
    }

    // Where the text of the line that begins at `pos` ends: at its CR or LF, or at the end of the file.
    size_t lineTextEnd(size_t pos) const {
        while (pos < text_.size() && text_[pos] != '\n' && text_[pos] != '\r') ++pos;
        return pos;
    }

    // Where the next line begins, given where this one's text ends: after CR LF, LF or a lone CR.
    size_t lineEnd(size_t textEnd) const {
        if (textEnd >= text_.size()) return text_.size();
        return textEnd + (text_.compare(textEnd, 2, "\r\n") == 0 ? 2 : 1);
    }

    void parseFailed(int error, int line, bool atEnd = false) {
        if (error != CSV_EPARSE) wholeFile(std::string("not CSV: ") + csv_strerror(error), line);
        else if (atEnd) wholeFile("not CSV: a quote opened in the record on this line is never closed", line);
        else
            wholeFile("not CSV: a quote out of place (put the whole text in quotes and double the quotes inside it)",
                      line);
    }

    // Cells past the bound are counted, not kept, so a line of millions of commas costs no memory.
    static void onField(void* data, size_t length, void* self) {
        auto& me = *static_cast<PackParse*>(self);
        if (me.stopped_ || me.fields_++ >= me.limits_.cellsPerRow) return;
        if (me.fields_ > me.row_.size()) me.row_.emplace_back();
        me.row_[me.fields_ - 1].assign(static_cast<const char*>(data), length);
    }

    static void onRowEnd(int, void* self) {
        auto& me = *static_cast<PackParse*>(self);
        me.rowOpen_ = false;
        if (me.stopped_) {
        } else if (me.fields_ > me.limits_.cellsPerRow) {
            me.cut("a row of more than " + std::to_string(me.limits_.cellsPerRow) +
                       " cells; the rest of the file is left out",
                   me.rowStart_);
        } else {
            me.row();
        }
        me.fields_ = 0;
    }

    void row() {
        Cells cells{};
        bool blank = true;
        for (size_t i = 0; i < fields_; ++i) blank = blank && trimmed(row_[i]).empty();
        if (blank) return; // spreadsheets save empty rows as a line of commas
        if (!header_) return header();
        if (records_ == recordsLeft_) {
            const bool ofFile = recordsLeft_ == limits_.recordsPerFile;
            return cut(ofFile
                           ? "more than " + plain(limits_.recordsPerFile) + " records; the rest of the file is left out"
                           : "more than " + plain(limits_.records) +
                                 " records in all packs together; the rest of the file is left out",
                       rowStart_);
        }
        for (size_t c = 0; c < kPackColumns; ++c)
            if (columns_[c] < fields_) cells[c] = trimmed(row_[columns_[c]]);
        ++records_;
        onRecord(rowStart_, cells);
    }

    void header() {
        header_ = true;
        columns_.fill(SIZE_MAX);
        std::vector<Problem> problems;
        for (size_t i = 0; i < fields_; ++i) {
            const std::string name = lowerAscii(trimmed(row_[i]));
            auto it = std::find(kColumnNames.begin(), kColumnNames.end(), name);
            if (it == kColumnNames.end()) continue; // a column of the author's own, such as a note
            size_t& column = columns_[it - kColumnNames.begin()];
            if (column != SIZE_MAX) problems.push_back({file_, rowStart_, "column '" + name + "' appears twice"});
            column = i;
        }
        // A first row of questions may well hold a cell "a" or "b", but never "level", "question" or "correct".
        const bool named =
            columns_[Level] != SIZE_MAX || columns_[Question] != SIZE_MAX || columns_[Correct] != SIZE_MAX;
        if (!named) return headerMissing();
        for (size_t c = 0; c < kPackColumns; ++c)
            if (columns_[c] == SIZE_MAX)
                problems.push_back({file_, rowStart_, "missing column '" + std::string(kColumnNames[c]) + "'"});
        if (problems.empty()) return;
        out_.questions.clear();
        out_.problems.clear();
        for (Problem& p : problems) out_.add(std::move(p), limits_.problemsPerFile);
        stopped_ = true;
    }

    void headerMissing() {
        const std::string first = fields_ == 1 ? row_[0] : std::string();
        if (first.find(';') != std::string::npos)
            wholeFile("columns are separated by semicolons, not commas", rowStart_);
        else if (first.find('\t') != std::string::npos)
            wholeFile("columns are separated by tabs, not commas", rowStart_);
        else wholeFile("the first row is not the header level,question,a,b,c,d,correct", rowStart_);
    }

    std::string_view text_;
    const std::string& file_;
    PackContents& out_;
    const PackLimits& limits_;
    const size_t recordsLeft_;
    std::vector<std::string> row_; // kept between rows, so their cells reuse their memory
    size_t fields_ = 0;
    std::array<size_t, kPackColumns> columns_{};
    bool header_ = false, stopped_ = false, cut_ = false, rowOpen_ = false;
    int rowStart_ = 0;
    size_t records_ = 0;
};

// Every problem of one record's cells but a repeat, joined by "; "; the level, letter and texts as shown go
// into `q`.
std::string cellProblems(const Cells& cells, PackQuestion& q) {
    static const std::array<std::string, 4> kAnswerNames{"answer a", "answer b", "answer c", "answer d"};
    std::string joined;
    auto note = [&](const std::string& p) {
        if (!p.empty()) joined += (joined.empty() ? "" : "; ") + p;
    };
    note(levelProblem(cells[Level], q.level));
    note(textProblem("question", cells[Question], kMaxQuestionChars, q.entry.question));
    std::array<std::string, 4> looks;
    for (int i = 0; i < 4; ++i) {
        note(textProblem(kAnswerNames[i], cells[A + i], kMaxAnswerChars, q.entry.answers[i]));
        looks[i] = lookKey(q.entry.answers[i]);
    }
    for (int i = 0; i < 4; ++i)
        for (int k = i + 1; k < 4; ++k)
            if (!looks[i].empty() && looks[i] == looks[k])
                note("answers " + std::string(kColumnNames[A + i]) + " and " + std::string(kColumnNames[A + k]) +
                     " are the same");
    note(correctProblem(cells[Correct], q.entry.correct));
    return joined;
}

// About as many records as a pack of this size holds, to size its tables once: a line each, a line of a real
// pack being at least some 40 bytes long (so a file of empty lines does not ask for a huge table).
size_t expectedRecords(std::string_view text) {
    const auto lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    return std::min(lines, text.size() / 40 + 1);
}

} // namespace

PackContents PackReader::refuse(const std::string& file, std::string what) {
    ++filesSeen_;
    return {{}, {{file, 0, std::move(what)}}};
}

PackContents PackReader::read(std::string_view text, const std::string& file) {
    if (filesLeft() == 0) return refuse(file, "left out: more than " + plain(limits_.files) + " packs");
    if (text.size() > limits_.bytesPerFile) return refuse(file, "larger than " + sizeText(limits_.bytesPerFile));
    if (text.size() > bytesLeft())
        return refuse(file, "left out: the packs together would be larger than " + sizeText(limits_.bytes));
    ++filesSeen_;
    bytes_ += text.size();
    PackContents out;
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    if (auto bad = firstBadUtf8(text)) {
        out.problems.push_back({file, lineAt(text, *bad), "not UTF-8"});
        return out;
    }
    // Questions of this file count as taken for later files only when the file is used.
    const size_t recordsLeft = std::min(limits_.recordsPerFile, limits_.records - std::min(limits_.records, records_));
    const size_t expected = std::min(expectedRecords(text), recordsLeft);
    Taken taken;
    taken.reserve(expected);
    out.questions.reserve(expected);
    PackParse parse(text, file, out, limits_, recordsLeft);
    parse.onRecord = [&](int line, const Cells& cells) { record(line, cells, file, taken, out); };
    const bool used = parse.run();
    records_ += parse.records();
    if (!used) return out;
    files_.push_back(file);
    taken_.reserve(taken_.size() + taken.size());
    taken_.merge(taken);
    return out;
}

void PackReader::record(int line, const Cells& cells, const std::string& file, Taken& taken, PackContents& out) {
    PackQuestion q{0, {}};
    std::string problems = cellProblems(cells, q);
    std::string look = lookKey(q.entry.question);
    std::string repeat;
    if (look.empty()) {
    } else if (auto it = taken_.find(look); it != taken_.end()) {
        repeat = "question already in " + shownName(files_[it->second.file]) + ":" + std::to_string(it->second.line);
    } else if (auto here = taken.find(look); here != taken.end()) {
        repeat = "question already on line " + std::to_string(here->second.line);
    }
    if (!repeat.empty()) problems += (problems.empty() ? "" : "; ") + repeat;
    if (!problems.empty()) return out.add({file, line, std::move(problems)}, limits_.problemsPerFile);
    taken.emplace(std::move(look), Where{static_cast<int>(files_.size()), line});
    out.questions.push_back(std::move(q));
}

} // namespace qzr::questions
