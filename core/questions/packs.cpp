// Finding pack files in the pack folders and reading them with one reader, so a repeat across packs is caught.
#include "questions/packs.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <system_error>

#include "questions/pack_file.h"

#ifndef QZR_INSTALL_DATADIR
#define QZR_INSTALL_DATADIR "/usr/local/share"
#endif

namespace qzr::questions {

namespace fs = std::filesystem;

namespace {
// $XDG_DATA_HOME, or ~/.local/share: a relative XDG path is to be ignored, as the base directory rules say.
std::optional<fs::path> userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share";
    return std::nullopt;
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
    return a == b || (!ea && !eb && ca == cb);
}

bool isPackName(const std::string& name) {
    return name.size() > 4 && name.front() != '.' && name.compare(name.size() - 4, 4, ".csv") == 0;
}

// The first `most` pack names of one folder, sorted; nothing when the folder is missing. Only those are held
// (a heap of the first names so far), so a folder of a million files costs the time to list it, not memory.
std::vector<fs::path> packsIn(const fs::path& folder, const ProblemSink& report, size_t most) {
    std::vector<fs::path> found;
    size_t packs = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!isPackName(it->path().filename().string())) continue;
        ++packs;
        if (found.size() < most) {
            found.push_back(it->path());
            std::push_heap(found.begin(), found.end());
        } else if (most > 0 && it->path() < found.front()) {
            std::pop_heap(found.begin(), found.end());
            found.back() = it->path();
            std::push_heap(found.begin(), found.end());
        }
    }
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        report(shownName(folder.string()) + ": cannot be read: " + ec.message());
    if (packs > most)
        report(shownName(folder.string()) + ": more than " + std::to_string(most) + " packs; only the first " +
               std::to_string(most) + " by name are read");
    std::sort_heap(found.begin(), found.end());
    return found;
}
} // namespace

std::vector<fs::path> standardPackFolders() {
    std::vector<fs::path> folders{fs::path(QZR_INSTALL_DATADIR) / "qzr" / "questions"};
    if (auto user = userDataFolder()) {
        const fs::path mine = *user / "qzr" / "questions";
        if (!sameFolder(mine, folders[0])) folders.push_back(mine);
    }
    return folders;
}

std::vector<fs::path> packFiles(const std::vector<fs::path>& folders, const ProblemSink& report,
                                const PackLimits& limits) {
    std::vector<fs::path> files;
    for (const fs::path& folder : folders)
        for (fs::path& file : packsIn(folder, report, limits.files)) files.push_back(std::move(file));
    return files;
}

PackContents readPack(PackReader& reader, const std::string& path) {
    // Past the bound on files, the reader refuses any text, so the file is not opened.
    if (reader.filesLeft() == 0) return reader.read({}, path);
    const size_t room = reader.bytesLeft();
    PackFile file = readPackFile(path, room);
    if (file.text) return reader.read(*file.text, path);
    reader.passOver();
    const PackLimits& limits = reader.limits();
    if (file.tooLarge)
        file.problem = room < limits.bytesPerFile
                           ? "left out: the packs together would be larger than " + sizeText(limits.bytes)
                           : "larger than " + sizeText(limits.bytesPerFile);
    return {{}, {{path, 0, file.problem}}};
}

std::vector<PackQuestion> readPacks(const std::vector<fs::path>& files, const ProblemSink& report,
                                    const PackLimits& limits) {
    PackReader reader(limits);
    std::vector<PackQuestion> all;
    size_t lines = 0, notShown = 0;
    for (const fs::path& path : files) {
        PackContents pack = readPack(reader, path.string());
        for (const Problem& p : pack.problems) {
            if (lines < limits.problemLines) report(problemLine(p)), ++lines;
            else ++notShown;
        }
        notShown += pack.problemsNotKept;
        if (all.empty()) all = std::move(pack.questions); // the usual single pack, without a copy
        else std::move(pack.questions.begin(), pack.questions.end(), std::back_inserter(all));
    }
    if (notShown > 0)
        report(std::to_string(notShown) + " more problem" + (notShown == 1 ? "" : "s") +
               " in the question packs (qzr --check-questions FILE... lists them)");
    return all;
}

} // namespace qzr::questions
