// The game's folders stand in layers, as the README's layout map lists them, top to bottom: a
// file includes only from its own layer or the ones listed before it. The test reads the map
// and every include of game/, so the map and the code can't drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The source tree: the build folder sits in it.
fs::path SourceRoot() { return fs::path(TIDYHANDS_BIN).parent_path().parent_path(); }

struct Layer {
    std::string folder;   // relative to game/, e.g. "Scripts/Popup"
    int index;            // 0 is the bottom
};

// The rows of the README's `game/` table, in order; a row may name several folders of one layer.
std::vector<Layer> ReadLayers(const fs::path& readme) {
    std::ifstream in(readme);
    std::string line;
    while (std::getline(in, line) && line.rfind("`game/` — the game, in layers", 0) != 0) {}
    std::vector<Layer> layers;
    int row = 0;
    bool inTable = false;
    const std::regex folder("`((?:Scripts|Rubfoil)/[A-Za-z/]+)`");
    while (std::getline(in, line)) {
        if (line.rfind("|", 0) != 0) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        const std::string firstCell = line.substr(0, line.find('|', 1));
        bool any = false;
        for (std::sregex_iterator m(firstCell.begin(), firstCell.end(), folder), end; m != end; ++m) {
            layers.push_back({(*m)[1].str(), row});
            any = true;
        }
        if (any) ++row;
    }
    return layers;
}

// The layer of a path below game/: the longest listed folder it lies in; -1 when none.
int LayerOf(const std::vector<Layer>& layers, const std::string& path) {
    size_t best = 0;
    int index = -1;
    for (const Layer& l : layers)
        if (path.rfind(l.folder + "/", 0) == 0 && l.folder.size() > best) {
            best = l.folder.size();
            index = l.index;
        }
    return index;
}

} // namespace

TEST(GameLayers, EveryIncludeRunsDownTheReadmeMap) {
    const fs::path root = SourceRoot();
    if (!fs::exists(root / "README.md") || !fs::exists(root / "game")) GTEST_SKIP() << "no source tree at " << root;
    const std::vector<Layer> layers = ReadLayers(root / "README.md");
    ASSERT_GE(layers.size(), 10u) << "the README's game/ table was not found";

    // The first row of the table is the bottom layer.
    const std::regex include(R"re(^\s*#include\s+"((?:Scripts|Rubfoil)/[^"]+)")re");
    std::vector<std::string> upward, unmapped;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        if (!entry.is_regular_file()) continue;
        const std::string file = fs::relative(entry.path(), root / "game").generic_string();
        const int from = LayerOf(layers, file);
        if (from < 0) {
            unmapped.push_back(file);
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1].str();
            if (LayerOf(layers, target) > from) upward.push_back(file + " -> " + target);
        }
    }
    std::ostringstream up, un;
    for (const auto& u : upward) up << "\n  " << u;
    for (const auto& u : unmapped) un << "\n  " << u;
    EXPECT_TRUE(upward.empty()) << "includes that run up the README's layer map:" << up.str();
    EXPECT_TRUE(unmapped.empty()) << "files in no folder of the README's map:" << un.str();
}
