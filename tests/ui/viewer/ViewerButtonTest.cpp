#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "ui/viewer/RecordViewer.h"
#include "tests/support/GuiFixture.h"

namespace mirute::test {
namespace {

using ViewerButtonTest = GuiTest;

// The button "学習記録を見る" opens the viewer modal over the main window on
// the record folder, and returns once "もどる" hides it.
TEST_F(ViewerButtonTest, OpensTheViewerOnTheRecordFolderUntilBack)
{
    SignIn(1, "あいう");
    std::ofstream(folder / "records" / "other.dat") << "x";

    bool sawViewer = false;
    QStringList listed;
    QTimer::singleShot(0, [&] {
        RecordViewer* viewer = Viewer();
        sawViewer = viewer && viewer->isVisible() && QApplication::activeModalWidget() == viewer;
        if (!viewer) return;
        for (int i = 0; i < viewer->FileList()->count(); ++i) listed << viewer->FileList()->item(i)->text();
        Click(viewer->BackButton());
    });
    Click(form->ViewerButton());

    EXPECT_TRUE(sawViewer);
    const QString signedIn = QFileInfo(QString::fromStdString(state.Seat(1).RecordPath)).fileName();
    EXPECT_EQ(listed, QStringList{signedIn});
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_FALSE(Viewer()->isVisible());
}

TEST_F(ViewerButtonTest, AMissingRecordFolderShowsNoViewer)
{
    state.RecordDrive = (folder / "missing").string() + "/";
    state.RecordDriveIsDefault = false;
    Click(form->ViewerButton());   // returns at once: nothing to wait for
    EXPECT_TRUE(Viewer() == nullptr || !Viewer()->isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
}  // namespace mirute::test
