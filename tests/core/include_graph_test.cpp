// The folders of the core include each other one way only: no loop of includes, of any length.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

// folder -> the other folders of the tree its files include ("folder/file.h").
Graph includeGraph(const fs::path& root) {
    Graph graph;
    const std::regex include(R"re(^\s*#\s*include\s*"([a-z_]+)/[^"]+")re");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string folder = entry.path().lexically_relative(root).begin()->string();
        graph[folder];
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, include) && m[1] != folder && fs::is_directory(root / m[1].str()))
                graph[folder].insert(m[1]);
    }
    return graph;
}

// The first loop found, as the folders along it ("a -> b -> a"), or "" if there is none.
std::string firstLoop(const Graph& graph) {
    std::map<std::string, int> state; // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::string loop;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        for (const std::string& next : graph.count(node) ? graph.at(node) : std::set<std::string>{}) {
            if (state[next] == 1) {
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) loop += *it + " -> ";
                loop += next;
                return true;
            }
            if (state[next] == 0 && visit(next)) return true;
        }
        path.pop_back();
        state[node] = 2;
        return false;
    };
    for (const auto& [node, edges] : graph)
        if (state[node] == 0 && visit(node)) break;
    return loop;
}

TEST(IncludeGraph, FindsALoopOfAnyLength) {
    const struct {
        Graph graph;
        std::string loop;
    } cases[] = {
        {{{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, ""},
        {{{"a", {"b"}}, {"b", {"a"}}}, "a -> b -> a"},
        {{{"a", {"b"}}, {"b", {"c"}}, {"c", {"d"}}, {"d", {"b"}}}, "b -> c -> d -> b"},
        {{{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(firstLoop(c.graph), c.loop);
}

TEST(IncludeGraph, CoreFoldersFormNoLoop) {
    const Graph graph = includeGraph(QZR_TEST_SOURCE_DIR "/core");
    ASSERT_GT(graph.size(), 5u);
    EXPECT_EQ(firstLoop(graph), "");
}

} // namespace
