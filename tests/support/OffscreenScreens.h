#pragma once
#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <memory>
#include <vector>

namespace mirute::test {

// A screen of Qt's offscreen platform, in pixels, and its device pixel ratio.
struct OffscreenScreen {
    QString name;
    int x = 0, y = 0, width = 0, height = 0;
    double devicePixelRatio = 1.0;
};

// Makes the offscreen platform start with these screens, unless another
// platform was asked for. The returned file must outlive the application's
// start.
inline std::unique_ptr<QTemporaryFile> UseOffscreenScreens(const std::vector<OffscreenScreen>& screens,
                                                           bool windowFrames)
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty() && asked != "offscreen") return nullptr;
    QJsonArray list;
    for (const OffscreenScreen& s : screens) {
        list.append(QJsonObject{{"name", s.name}, {"x", s.x}, {"y", s.y}, {"width", s.width}, {"height", s.height},
                                {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", s.devicePixelRatio}});
    }
    // The platform's arguments are split at colons, so the file's name may
    // have none: where the temporary folder's name has a drive (Windows),
    // the file is made in the working folder and named relative to it.
    auto file = QDir::tempPath().contains(':')
                    ? std::make_unique<QTemporaryFile>(QDir::current().filePath("offscreen-screens-XXXXXX.json"))
                    : std::make_unique<QTemporaryFile>();
    if (!file->open()) return nullptr;
    file->write(QJsonDocument(QJsonObject{{"windowFrameMargins", windowFrames}, {"screens", list}}).toJson());
    file->flush();
    const QString name = QDir::tempPath().contains(':') ? QDir::current().relativeFilePath(file->fileName())
                                                        : file->fileName();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + name.toLocal8Bit());
    return file;
}

}  // namespace mirute::test
