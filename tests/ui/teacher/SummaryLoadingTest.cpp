#include <QPlainTextEdit>
#include <QTableWidget>
#include <QLabel>
#include <fstream>
#include <sstream>
#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>
#endif

#include "tests/support/GuiFixture.h"
#include "ui/teacher/summary/SummaryModule.h"
#include "ui/teacher/TeacherWindow.h"

namespace mirute::test {
namespace {

// The libraries and modules this process has mapped, by their full names
// with '/' between folders.
std::string MappedFiles()
{
#ifdef _WIN32
    std::string text;
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return text;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (bool more = ::Module32FirstW(snapshot, &module); more; more = ::Module32NextW(snapshot, &module))
        text += QString::fromWCharArray(module.szExePath).replace('\\', '/').toStdString() + "\n";
    ::CloseHandle(snapshot);
    return text;
#else
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str();
#endif
}

using SummaryLoadingTest = GuiTest;

// The drill's start loads neither the chart library nor the printing one:
// they come with the summary's module when "まとめ" is first pressed in the
// teacher's window.
TEST_F(SummaryLoadingTest, TheChartLibraryIsLoadedOnlyWhenTheSummaryOpens)
{
    const std::string module = SummaryModulePath().toStdString();
    EXPECT_EQ(MappedFiles().find("Qt6Charts"), std::string::npos);
    EXPECT_EQ(MappedFiles().find("Qt6PrintSupport"), std::string::npos);
    EXPECT_EQ(MappedFiles().find(module), std::string::npos);

    // A lesson: a sign-in alone is none.
    SignIn(1, "あいう");
    StartLevel(1, 0);
    TeacherWindow teacher(FoldersInUse{{Records(), ""}, ""}, {}, messages);
    teacher.show();
    Click(teacher.SummaryButton());
    QWidget* summary = teacher.Summary();
    const std::string viewerText = teacher.findChild<QLabel*>("Note")->text().toStdString();

    ASSERT_NE(summary, nullptr) << viewerText;
    const auto* pupils = summary->findChild<QTableWidget*>("Pupils");
    ASSERT_NE(pupils, nullptr);
    EXPECT_EQ(pupils->rowCount(), 1);
    const std::string mapped = MappedFiles();
    EXPECT_NE(mapped.find(module), std::string::npos) << module;
    EXPECT_NE(mapped.find("Qt6Charts"), std::string::npos);
}

}  // namespace
}  // namespace mirute::test
