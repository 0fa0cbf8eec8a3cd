/*
 * Finds the user's and the system's settings files, reads the boolean keys of section `[drill]`
 * from them, and writes those keys back to the user's file. `Keys` pairs each INI key name with a
 * pointer to a `bool` member of `TeacherSettings`. Reading and saving loop over that same table,
 * so a new key needs only one new entry. Reading asks the user's file first, then the system's,
 * and otherwise keeps the member's default.
 */
#include "ui/TeacherSettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <optional>

namespace mirute {
namespace {

constexpr const char* Section = "drill";

struct Key {
    const char* name;
    bool TeacherSettings::*field;
};
// Each entry's name is looked up as "drill/<name>", and its member is read or written through the
// pointer.
constexpr Key Keys[] = {
    {"ShowRightAnswer", &TeacherSettings::ShowRightAnswer},
    {"Review", &TeacherSettings::Review},
};

QString PathOf(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::optional<bool> ReadBoolean(const QString& text)
{
    // Case and surrounding blanks are ignored, so " TRUE " gives true; anything outside the two
    // word lists, such as "2", gives no value.
    const QString value = text.trimmed().toLower();
    if (value == "true" || value == "1" || value == "yes" || value == "on") return true;
    if (value == "false" || value == "0" || value == "no" || value == "off") return false;
    return std::nullopt;
}

// The value of a key in one file, when the file has it as a boolean.
std::optional<bool> ValueIn(const std::string& file, const char* key, std::ostream& warnings)
{
    // A file path that is empty or not a regular file gives no value and no warning.
    if (file.empty() || !QFileInfo(PathOf(file)).isFile()) return std::nullopt;
    QSettings settings(PathOf(file), QSettings::IniFormat);
    const QString name = QString(Section) + "/" + key;
    if (!settings.contains(name)) return std::nullopt;
    const QVariant raw = settings.value(name);
    // A value with a comma reads as a list; it is no boolean either.
    const QString text = raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(",") : raw.toString();
    const std::optional<bool> value = ReadBoolean(text);
    if (!value) {
        // One warning line per key that is present but unreadable; the key then falls back to the
        // next file or the default.
        warnings << "mirute: " << file << ": [" << Section << "] " << key << " = \"" << text.toStdString()
                 << "\" is not true or false; it is left out\n";
    }
    return value;
}

}  // namespace

TeacherSettingsFiles TeacherSettingsFilesOf(const ConfigFolders& folders)
{
    TeacherSettingsFiles files;
    const QString xdg = PathOf(folders.XdgConfigHome);
    // A relative or empty XDG folder falls back to the home folder; with neither, `User` stays
    // empty.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) files.User = (xdg + "/mirute/mirute.conf").toStdString();
    else if (!folders.Home.empty()) files.User = (PathOf(folders.Home) + "/.config/mirute/mirute.conf").toStdString();
    if (!folders.System.empty()) files.System = (PathOf(folders.System) + "/mirute/mirute.conf").toStdString();
    return files;
}

TeacherSettings ReadTeacherSettings(const TeacherSettingsFiles& files, std::ostream& warnings)
{
    TeacherSettings settings;
    for (const Key& key : Keys) {
        std::optional<bool> value = ValueIn(files.User, key.name, warnings);
        if (!value) value = ValueIn(files.System, key.name, warnings);
        // The user's value wins outright; the system's is read only when the user's file has no
        // usable value.
        if (value) settings.*key.field = *value;
    }
    return settings;
}

bool SaveTeacherSettings(const TeacherSettingsFiles& files, const TeacherSettings& settings)
{
    if (files.User.empty()) return false;
    const QString path = PathOf(files.User);
    // The user file's parent folder is created first; the save fails if that is not possible.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSettings file(path, QSettings::IniFormat);
    for (const Key& key : Keys) file.setValue(QString(Section) + "/" + key.name, settings.*key.field);
    // `sync` writes the file now, so `status` can report a failed write.
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace mirute
