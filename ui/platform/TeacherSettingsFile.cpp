/*
 * Reads and writes the teacher's INI settings from a user file and a school file, where the school
 * can lock a key by writing it with a [$i] suffix. ConfFile wraps one file and parses typed
 * values, ReadSetting and ReadTextSetting merge the two files into a Setting's Value, School and
 * Locked, and SaveSetting writes back only what differs from what was read. SettingsFilesWatch
 * polls the same files and rereads the drill settings when either file's time or size changes.
 */
#include "ui/platform/TeacherSettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <iostream>

namespace mirute {
namespace {

constexpr const char* DrillSection = "drill";
constexpr const char* LiveSection = "live";
constexpr const char* ServeSection = "serve";
constexpr const char* TeacherSection = "teacher";
constexpr const char* PasscodeKey = "PasscodeHash";
constexpr const char* WithoutPasscodeKey = "WithoutPasscode";
// KDE's mark of a key the user's file cannot change.
constexpr const char* LockMark = "[$i]";

// Paths are held as UTF-8 std::string and converted using their exact length.
QString PathOf(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString KeyOf(const char* section, const char* name) { return QString(section) + "/" + name; }

std::optional<bool> ReadBoolean(const QString& text)
{
    // The text is trimmed and lower-cased first, so " Yes " is true; any other word, including an
    // empty value, gives nullopt.
    const QString value = text.trimmed().toLower();
    if (value == "true" || value == "1" || value == "yes" || value == "on") return true;
    if (value == "false" || value == "0" || value == "no" || value == "off") return false;
    return std::nullopt;
}

// One settings file, when it is there.
class ConfFile {
public:
    explicit ConfFile(const std::string& path) : path_(path)
    {
        // Only a regular file gets a QSettings; a missing file, a folder or an empty path leaves
        // settings_ empty, and every lookup then reports no key.
        if (!path.empty() && QFileInfo(PathOf(path)).isFile())
            settings_.emplace(PathOf(path), QSettings::IniFormat);
    }

    // The value's text, when the file has the key. A value with a comma,
    // which reads as a list, is joined again.
    std::optional<QString> Text(const QString& key) const
    {
        if (!settings_ || !settings_->contains(key)) return std::nullopt;
        const QVariant raw = settings_->value(key);
        // The INI reader of QSettings turns an unquoted a,b into a list; joining brings back a
        // single text.
        return raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(",") : raw.toString();
    }

    std::optional<bool> Boolean(const QString& key, std::ostream& warnings) const
    {
        const std::optional<QString> text = Text(key);
        if (!text) return std::nullopt;
        const std::optional<bool> value = ReadBoolean(*text);
        // A value that is present but unreadable is warned about and then treated exactly like an
        // absent key.
        if (!value) Warn(warnings, key, *text, "is not true or false");
        return value;
    }

    std::optional<int> Minutes(const QString& key, std::ostream& warnings) const
    {
        return Number(key, 1, 60, "is not a number of minutes from 1 to 60", warnings);
    }

    // The port the drill is served on to the pupils' browsers: not one of
    // the system's ports below 1024.
    std::optional<int> Port(const QString& key, std::ostream& warnings) const
    {
        return Number(key, 1024, 65535, "is not a port from 1024 to 65535", warnings);
    }

    std::optional<int> Number(const QString& key, int low, int high, const char* why, std::ostream& warnings) const
    {
        const std::optional<QString> text = Text(key);
        if (!text) return std::nullopt;
        bool ok = false;
        // toInt accepts only a whole number once trimmed, so "5 min" or "2.5" is refused just as 0
        // or 61 is for minutes.
        const int value = text->trimmed().toInt(&ok);
        if (ok && value >= low && value <= high) return value;
        Warn(warnings, key, *text, why);
        return std::nullopt;
    }

    void Warn(std::ostream& warnings, const QString& key, const QString& text, const char* why) const
    {
        warnings << "mirute: " << QDir::toNativeSeparators(PathOf(path_)).toStdString() << ": [" << key.section('/', 0, 0).toStdString() << "] "
                 << key.section('/', 1).toStdString() << " = \"" << text.toStdString() << "\" " << why
                 << "; it is left out\n";
    }

private:
    std::string path_;
    // Empty when the file was not there at construction; the object never looks again.
    std::optional<QSettings> settings_;
};

// `read` is ConfFile::Boolean, ConfFile::Minutes or ConfFile::Port.
template <class T, class Read>
void ReadSetting(Setting<T>& setting, const ConfFile& user, const ConfFile& school, const QString& key, Read read,
                 std::ostream& warnings)
{
    // A locked value in the school's file beats everything, and the user's file is not read for
    // that key. A locked value that cannot be read is only warned about, and the key is then read
    // as unlocked.
    if (const auto locked = (school.*read)(key + LockMark, warnings)) {
        setting.Value = setting.School = *locked;
        setting.Locked = true;
        return;
    }
    // Example: school Review=false and nothing in the user's file gives School and Value both
    // false; adding user Review=true gives Value true with School still false. With neither file,
    // both keep the struct's default.
    if (const auto value = (school.*read)(key, warnings)) setting.School = *value;
    const auto value = (user.*read)(key, warnings);
    setting.Value = value ? *value : setting.School;
}

void ReadTextSetting(Setting<std::string>& setting, const ConfFile& user, const ConfFile& school, const QString& key)
{
    auto trimmed = [](const QString& text) { return text.trimmed().toStdString(); };
    // Text values are not checked, so this reader never gives a warning.
    if (const auto locked = school.Text(key + LockMark)) {
        setting.Value = setting.School = trimmed(*locked);
        setting.Locked = true;
        return;
    }
    if (const auto value = school.Text(key)) setting.School = trimmed(*value);
    // An empty value in the user's file is a choice: no passcode here.
    const auto value = user.Text(key);
    // Only an absent key falls back to the school's value; a present but empty one stays empty.
    setting.Value = value ? trimmed(*value) : setting.School;
}

template <class T>
void SaveSetting(QSettings& file, const QString& key, const Setting<T>& shown, const T& chosen)
{
    // Locked keys are never written, and an unchanged choice leaves the file alone, so a key the
    // teacher did not touch keeps following the school.
    if (shown.Locked || chosen == shown.Value) return;
    // Coming back to the school's value removes the key: with School 5 and Value 7, choosing 5
    // deletes live/IdleMinutes, so a later change in the school's file reaches this user.
    if (chosen == shown.School) file.remove(key);
    else if constexpr (std::is_same_v<T, std::string>) file.setValue(key, QString::fromStdString(chosen));
    else file.setValue(key, chosen);
}

}  // namespace

TeacherSettingsFiles TeacherSettingsFilesOf(const ConfigFolders& folders)
{
    TeacherSettingsFiles files;
    const QString xdg = PathOf(folders.XdgConfigHome);
    // A relative XDG_CONFIG_HOME is ignored in favour of the home folder; when neither is known,
    // User stays empty and nothing can be saved.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) files.User = (xdg + "/mirute/mirute.conf").toStdString();
    else if (!folders.Home.empty()) files.User = (PathOf(folders.Home) + "/.config/mirute/mirute.conf").toStdString();
    if (!folders.System.empty()) files.System = (PathOf(folders.System) + "/mirute/mirute.conf").toStdString();
    return files;
}

TeacherConfig ReadTeacherConfig(const TeacherSettingsFiles& files, std::ostream& warnings)
{
    const ConfFile user(files.User), school(files.System);
    TeacherConfig config;
    ReadSetting(config.ShowRightAnswer, user, school, KeyOf(DrillSection, "ShowRightAnswer"), &ConfFile::Boolean,
                warnings);
    ReadSetting(config.Review, user, school, KeyOf(DrillSection, "Review"), &ConfFile::Boolean, warnings);
    ReadSetting(config.LongQuestionMinutes, user, school, KeyOf(LiveSection, "LongQuestionMinutes"),
                &ConfFile::Minutes, warnings);
    ReadSetting(config.IdleMinutes, user, school, KeyOf(LiveSection, "IdleMinutes"), &ConfFile::Minutes, warnings);
    ReadSetting(config.ServePort, user, school, KeyOf(ServeSection, "Port"), &ConfFile::Port, warnings);
    ReadTextSetting(config.PasscodeHash, user, school, KeyOf(TeacherSection, PasscodeKey));
    ReadSetting(config.WithoutPasscode, user, school, KeyOf(TeacherSection, WithoutPasscodeKey), &ConfFile::Boolean,
                warnings);
    return config;
}

TeacherSettings ReadTeacherSettings(const TeacherSettingsFiles& files, std::ostream& warnings)
{
    return ReadTeacherConfig(files, warnings).Drill();
}

// PasscodeHash and WithoutPasscode stay nullopt, which SaveTeacherChoice reads as "leave as it
// is".
TeacherChoice UnchangedChoice(const TeacherConfig& shown)
{
    TeacherChoice choice;
    choice.Drill = shown.Drill();
    choice.LongQuestionMinutes = shown.LongQuestionMinutes.Value;
    choice.IdleMinutes = shown.IdleMinutes.Value;
    return choice;
}

bool SaveTeacherChoice(const TeacherSettingsFiles& files, const TeacherConfig& shown, const TeacherChoice& chosen)
{
    if (files.User.empty()) return false;
    const QString path = PathOf(files.User);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSettings file(path, QSettings::IniFormat);
    SaveSetting(file, KeyOf(DrillSection, "ShowRightAnswer"), shown.ShowRightAnswer, chosen.Drill.ShowRightAnswer);
    SaveSetting(file, KeyOf(DrillSection, "Review"), shown.Review, chosen.Drill.Review);
    SaveSetting(file, KeyOf(LiveSection, "LongQuestionMinutes"), shown.LongQuestionMinutes, chosen.LongQuestionMinutes);
    SaveSetting(file, KeyOf(LiveSection, "IdleMinutes"), shown.IdleMinutes, chosen.IdleMinutes);
    // A nullopt means that choice was not made, so nothing is compared or written for it.
    if (chosen.PasscodeHash) SaveSetting(file, KeyOf(TeacherSection, PasscodeKey), shown.PasscodeHash, *chosen.PasscodeHash);
    if (chosen.WithoutPasscode)
        SaveSetting(file, KeyOf(TeacherSection, WithoutPasscodeKey), shown.WithoutPasscode, *chosen.WithoutPasscode);
    file.sync();
    return file.status() == QSettings::NoError;
}

bool SaveSchoolPasscodeHash(const TeacherSettingsFiles& files, const std::string& hash)
{
    if (files.System.empty()) return false;
    const QString path = PathOf(files.System);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSettings file(path, QSettings::IniFormat);
    // Checked before any change, because the school's file may not be writable by this user; when
    // it is not, nothing is attempted.
    if (!file.isWritable()) return false;
    const QString key = KeyOf(TeacherSection, PasscodeKey);
    // Removing the plain key leaves the locked key as the file's only passcode entry.
    file.remove(key);   // the one hash is the locked one
    file.setValue(key + LockMark, QString::fromStdString(hash));
    file.sync();
    return file.status() == QSettings::NoError;
}

std::vector<std::string> ReadSummaryFolders(const TeacherSettingsFiles& files)
{
    // The first file that has the key wins, even when all its entries are blank, so an empty list
    // in the user's file hides the school's list.
    for (const std::string& path : {files.User, files.System}) {
        if (path.empty() || !QFileInfo(PathOf(path)).isFile()) continue;
        const QSettings file(PathOf(path), QSettings::IniFormat);
        if (!file.contains(SummaryFoldersKey)) continue;
        std::vector<std::string> folders;
        // One folder reads back as a plain text, several as a list.
        for (const QString& folder : file.value(SummaryFoldersKey).toStringList())
            if (!folder.trimmed().isEmpty()) folders.push_back(folder.toStdString());
        return folders;
    }
    return {};
}

bool SaveSummaryFolders(const TeacherSettingsFiles& files, const std::vector<std::string>& folders)
{
    if (files.User.empty()) return false;
    const QString path = PathOf(files.User);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSettings file(path, QSettings::IniFormat);
    if (folders.empty()) {
        file.remove(SummaryFoldersKey);
    } else {
        QStringList list;
        // The current folder ("") as a folder of its own, not a blank.
        for (const std::string& folder : folders) list << (folder.empty() ? QStringLiteral("./") : PathOf(folder));
        file.setValue(SummaryFoldersKey, list);
    }
    file.sync();
    return file.status() == QSettings::NoError;
}

// seen_ is taken before the timer starts, so the first tick calls changed_ only after a real
// change; this relies on files_ being declared, and so set, before seen_.
SettingsFilesWatch::SettingsFilesWatch(const TeacherSettingsFiles& files,
                                       std::function<void(const TeacherSettings&)> changed)
    : files_(files), changed_(std::move(changed)), seen_(Stamp()), timer_(std::make_unique<QTimer>())
{
    // A look at the two files' times each second: cheaper than a read, and
    // it also sees a file whose folder did not exist at the start.
    timer_->setInterval(1000);
    // The lambda holds this; the watch owns the timer, which is destroyed with it, so no tick can
    // outlive the object.
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Look(); });
    timer_->start();
}

// Defined here, where QTimer is a complete type, so the unique_ptr can delete it.
SettingsFilesWatch::~SettingsFilesWatch() = default;

void SettingsFilesWatch::Look()
{
    if (Stamp() != seen_) Follow();
}

void SettingsFilesWatch::Follow()
{
    seen_ = Stamp();
    // Warnings go to standard error; since only a change triggers a read from the timer, each bad
    // value is reported once per change.
    changed_(ReadTeacherSettings(files_, std::cerr));
}

std::string SettingsFilesWatch::Stamp() const
{
    QString stamp;
    for (const std::string& file : {files_.User, files_.System}) {
        const QFileInfo info(PathOf(file));
        // Modification time to the millisecond plus size; a missing file or an empty path gives
        // "-". With no user file and a school file present, the stamp reads "-;<time>/<size>;".
        stamp += info.exists() ? info.lastModified().toString(Qt::ISODateWithMs) + "/" + QString::number(info.size())
                               : QStringLiteral("-");
        stamp += ";";
    }
    return stamp.toStdString();
}

}  // namespace mirute
