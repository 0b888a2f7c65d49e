// Where question packs live and reading all of them: every *.csv of the pack folders, in a stable order.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "questions/pack_reader.h"

namespace qzr::questions {

// Receives one line per problem: a record or file left out, or a folder that could not be listed.
using ProblemSink = std::function<void(const std::string& line)>;

// The installed share/qzr/questions first, then $XDG_DATA_HOME/qzr/questions (~/.local/share when unset or
// not absolute); a folder named twice is read once.
std::vector<std::filesystem::path> standardPackFolders();
// The *.csv files of each folder, sorted by name within it. Hidden names (a leading dot) are passed over, as a
// shell's *.csv does, so editors' lock and backup files stay out. A missing folder has no packs. A folder of
// more than `limits.files` packs gives its first ones by name and one line.
std::vector<std::filesystem::path> packFiles(const std::vector<std::filesystem::path>& folders,
                                             const ProblemSink& report, const PackLimits& limits = {});
// One file through `reader`: its good records and problems, or its one problem when it cannot be read or is
// past the reader's bounds (then it is not read at all).
PackContents readPack(PackReader& reader, const std::string& path);
// The good records of every file in order. The first `limits.problemLines` problems go to `report` one line
// each, then one line with the count of the others.
std::vector<PackQuestion> readPacks(const std::vector<std::filesystem::path>& files, const ProblemSink& report,
                                    const PackLimits& limits = {});

} // namespace qzr::questions
