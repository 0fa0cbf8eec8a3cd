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

std::string Listed(const std::vector<std::string>& faults)
{
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    return all;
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
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// Folders that must not reach into others: the pupils' screens (the drill,
// the record viewer and the browser's seats) reach no teacher's tool, so no path from a seat
// leads there; what every window uses and the platform belong to no
// audience; the live engine reads record lines through records/, not
// through the summary.
struct FolderRule {
    const char* folder;
    std::vector<const char*> forbidden;
};

const std::vector<FolderRule> FolderRules = {
    {"ui/drill/", {"ui/teacher/"}},
    {"ui/viewer/", {"ui/teacher/"}},
    {"ui/browser/", {"ui/teacher/", "ui/drill/", "ui/viewer/"}},
    {"ui/widgets/", {"ui/drill/", "ui/viewer/", "ui/teacher/", "ui/platform/"}},
    {"ui/platform/", {"ui/drill/", "ui/viewer/", "ui/teacher/", "ui/widgets/"}},
    {"records/live/", {"records/summary/"}},
};

std::vector<std::string> FolderRuleFaults(const fs::path& root, const std::map<fs::path, int>& files)
{
    std::vector<std::string> faults;
    for (const auto& [file, layer] : files) {
        const std::string relative = fs::relative(file, root).generic_string();
        for (const FolderRule& rule : FolderRules) {
            if (!relative.starts_with(rule.folder)) continue;
            for (const Include& inc : IncludesOf(root, file)) {
                for (const char* forbidden : rule.forbidden) {
                    if (inc.target.starts_with(forbidden))
                        faults.push_back(inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target);
                }
            }
        }
    }
    return faults;
}

TEST(Layers, EachFolderReachesOnlyWhatItsAudienceMay)
{
    const fs::path root = MIRUTE_SOURCE_DIR;
    const auto faults = FolderRuleFaults(root, SourceFiles(root));
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// Code for one system is a file of its own, chosen by CMake: no product
// file asks which system it is compiled for.
std::vector<std::string> PlatformTests(const fs::path& root, const fs::path& file)
{
    static const std::regex test(R"re(^\s*#\s*(if|ifdef|ifndef|elif)\b.*\b(_WIN32|_WIN64|Q_OS_WIN|__linux__|__unix__|__APPLE__)\b)re");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (std::regex_search(text, test))
            found.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(line) + ": " + text);
    }
    return found;
}

TEST(Layers, NoProductFileAsksWhichSystemItIsFor)
{
    const fs::path root = MIRUTE_SOURCE_DIR;
    std::vector<std::string> faults;
    for (const auto& [file, layer] : SourceFiles(root)) {
        for (auto& f : PlatformTests(root, file)) faults.push_back(std::move(f));
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// The check above reads includes the way the compiler does; a fault planted
// in a copy of the tree must be found.
TEST(Layers, TheCheckFindsAPlantedFault)
{
    const fs::path tmp = fs::temp_directory_path() / ("mirute-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(tmp / "records");
    fs::create_directories(tmp / "ui" / "drill");
    std::ofstream(tmp / "records" / "Bad.h") << "#pragma once\n  #  include \"ui/drill/DrillWindow.h\"\n#include <QString>\n";
    std::ofstream(tmp / "ui" / "drill" / "Bad.cpp") << "#include \"ui/teacher/TeacherWindow.h\"\n#if defined(_WIN32)\n#endif\n"
                                                   << "  # ifdef Q_OS_WIN\n#endif\n#ifdef MIRUTE_NO_XLSXWRITER\n#endif\n";
    const auto includes = IncludesOf(tmp, tmp / "records" / "Bad.h");
    const auto audience = FolderRuleFaults(tmp, {{tmp / "ui" / "drill" / "Bad.cpp", 5}});
    const auto systems = PlatformTests(tmp, tmp / "ui" / "drill" / "Bad.cpp");
    fs::remove_all(tmp);
    ASSERT_EQ(audience.size(), 1u);
    EXPECT_NE(audience[0].find("ui/teacher/TeacherWindow.h"), std::string::npos);
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_NE(systems[0].find(":2:"), std::string::npos);
    EXPECT_NE(systems[1].find(":4:"), std::string::npos);
    ASSERT_EQ(includes.size(), 2u);
    EXPECT_EQ(LayerOf(includes[0].target.substr(0, includes[0].target.find('/'))), 5);
    EXPECT_TRUE(IsQtHeader(includes[1].target));
    EXPECT_TRUE(IsQtHeader("QtWidgets/QWidget"));
    EXPECT_FALSE(IsQtHeader("string"));
    EXPECT_FALSE(IsQtHeader("seats/QuitQuestion.h"));
}

}  // namespace
