// The source folders form layers, each including only its own and those
// below it; the drill's layers stay free of the window toolkit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top.
const std::vector<std::string> Layers = {"records", "core", "problems", "seats", "answering", "ui", "app"};
constexpr int LastQtFreeLayer = 4;   // answering

int LayerOf(const std::string& folder)
{
    for (size_t i = 0; i < Layers.size(); ++i)
        if (Layers[i] == folder) return static_cast<int>(i);
    return -1;
}

struct Include {
    std::string file;
    int line;
    std::string target;
};

std::vector<Include> IncludesOf(const fs::path& root, const fs::path& file)
{
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::smatch m;
        if (std::regex_search(text, m, include)) found.push_back({fs::relative(file, root).string(), line, m[2]});
    }
    return found;
}

// Every C++ file of a layer, with the layer's index.
std::map<fs::path, int> SourceFiles(const fs::path& root)
{
    std::map<fs::path, int> files;
    for (size_t i = 0; i < Layers.size(); ++i) {
        for (const auto& entry : fs::recursive_directory_iterator(root / Layers[i])) {
            const auto ext = entry.path().extension();
            if (ext == ".h" || ext == ".cpp") files[entry.path()] = static_cast<int>(i);
        }
    }
    return files;
}

bool IsQtHeader(const std::string& target)
{
    // <QString>, <QtWidgets/QWidget>, <qglobal.h>: the first part names Qt.
    const std::string first = target.substr(0, target.find('/'));
    return first.starts_with("Q") || first.starts_with("qt") || first.starts_with("qg");
}

TEST(Layers, NoFileIncludesAHigherLayerAndTheDrillStaysFreeOfQt)
{
    const fs::path root = MIRUTE_SOURCE_DIR;
    const auto files = SourceFiles(root);
    ASSERT_GT(files.size(), 20u);
    std::vector<std::string> faults;
    for (const auto& [file, layer] : files) {
        for (const Include& inc : IncludesOf(root, file)) {
            const std::string where = inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
            const int target = LayerOf(inc.target.substr(0, inc.target.find('/')));
            if (inc.target.find('/') != std::string::npos && target > layer) faults.push_back(where + " (higher layer)");
            if (layer <= LastQtFreeLayer && IsQtHeader(inc.target)) faults.push_back(where + " (window toolkit)");
            if (inc.target.starts_with("tests/")) faults.push_back(where + " (test code)");
        }
    }
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const auto& f : faults) all += f + "\n";
        return all;
    }();
}

// The two audiences: nothing of the drill's screen (the window toolkit's
// code at the top of ui/, and the pupils' record viewer in ui/viewer/)
// includes the teacher's tools (ui/teacher/, the summary in ui/summary/),
// so no path from the pupils' screen leads there.
TEST(Layers, ThePupilsScreenIncludesNoTeachersTool)
{
    const fs::path root = MIRUTE_SOURCE_DIR;
    std::vector<std::string> faults;
    for (const auto& [file, layer] : SourceFiles(root)) {
        const std::string relative = fs::relative(file, root).generic_string();
        const bool pupils = relative.starts_with("ui/viewer/") ||
                            (relative.starts_with("ui/") && relative.find('/', 3) == std::string::npos);
        if (!pupils) continue;
        for (const Include& inc : IncludesOf(root, file)) {
            if (inc.target.starts_with("ui/teacher/") || inc.target.starts_with("ui/summary/"))
                faults.push_back(inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target);
        }
    }
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const auto& f : faults) all += f + "\n";
        return all;
    }();
}

// The check above reads includes the way the compiler does; a fault planted
// in a copy of the tree must be found.
TEST(Layers, TheCheckFindsAPlantedFault)
{
    const fs::path tmp = fs::temp_directory_path() / ("mirute-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(tmp / "records");
    std::ofstream(tmp / "records" / "Bad.h") << "#pragma once\n  #  include \"ui/Form1.h\"\n#include <QString>\n";
    const auto includes = IncludesOf(tmp, tmp / "records" / "Bad.h");
    fs::remove_all(tmp);
    ASSERT_EQ(includes.size(), 2u);
    EXPECT_EQ(LayerOf(includes[0].target.substr(0, includes[0].target.find('/'))), 5);
    EXPECT_TRUE(IsQtHeader(includes[1].target));
    EXPECT_TRUE(IsQtHeader("QtWidgets/QWidget"));
    EXPECT_FALSE(IsQtHeader("string"));
    EXPECT_FALSE(IsQtHeader("seats/QuitQuestion.h"));
}

}  // namespace
