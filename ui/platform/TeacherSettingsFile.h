#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/TeacherSettings.h"
#include "records/RecDrv.h"

class QTimer;

namespace mirute {

// The teacher's settings file of the user ($XDG_CONFIG_HOME/mirute, which
// must be absolute, else ~/.config/mirute) and of the system (a school
// sets every machine there); empty where the folder is not known.
struct TeacherSettingsFiles {
    std::string User;
    std::string System;
};
TeacherSettingsFiles TeacherSettingsFilesOf(const ConfigFolders& folders);

// One setting as this machine sees it: its value, the value the machine
// would have without the user's file (the school's, else the default), and
// whether the school's file locks it (the key written "Name[$i]" there),
// which the user's file then cannot change.
template <class T>
struct Setting {
    T Value{};
    T School{};
    bool Locked = false;
};

// Everything the teacher's 設定 shows: the drill's settings (section
// [drill]), the hash of the teacher's passcode (section [teacher], key
// PasscodeHash; empty when there is none), the teacher's choice to use the
// teacher's window without a passcode (section [teacher], key
// WithoutPasscode; until a passcode is set or this is chosen, the teacher's
// window asks for one of the two before it shows anything) and when いまのようす marks a
// pupil (section [live]: minutes on one question, minutes without a line)
// and the port the drill is served on to the pupils' browsers (section
// [serve], key Port).
constexpr int DefaultServePort = 8088;

struct TeacherConfig {
    Setting<bool> ShowRightAnswer{false, false, false};
    Setting<bool> Review{true, true, false};
    Setting<std::string> PasscodeHash;
    Setting<bool> WithoutPasscode{false, false, false};
    Setting<int> LongQuestionMinutes{2, 2, false};
    Setting<int> IdleMinutes{5, 5, false};
    Setting<int> ServePort{DefaultServePort, DefaultServePort, false};

    TeacherSettings Drill() const { return {ShowRightAnswer.Value, Review.Value}; }
    // True until the teacher has set a passcode or chosen to go on without
    // one; a passcode the school locks (even to none) is the school's choice.
    bool PasscodeUnchosen() const
    {
        return PasscodeHash.Value.empty() && !PasscodeHash.Locked && !WithoutPasscode.Value;
    }
};

// Each key from the school's file when it locks it, else from the user's,
// else from the school's, else its default. A boolean that is not one, or
// a number of minutes that is not one from 1 to 60, counts as missing in
// that file and gets one line on `warnings`.
TeacherConfig ReadTeacherConfig(const TeacherSettingsFiles& files, std::ostream& warnings);
TeacherSettings ReadTeacherSettings(const TeacherSettingsFiles& files, std::ostream& warnings);

// What the teacher chose in 設定. A passcode hash of nullopt leaves the
// passcode as it is; an empty one removes it. WithoutPasscode of nullopt
// leaves that choice as it is.
struct TeacherChoice {
    TeacherSettings Drill;
    std::optional<std::string> PasscodeHash;
    int LongQuestionMinutes = 2;
    int IdleMinutes = 5;
    std::optional<bool> WithoutPasscode;
};
// A choice that changes nothing of what `shown` holds.
TeacherChoice UnchangedChoice(const TeacherConfig& shown);

// Writes to the user's file only what the teacher changed from `shown`,
// creating its folder; the rest of that file stays as it was, so keys the
// teacher left alone keep following the school's file. A changed key that
// comes back to the school's value is taken out of the user's file; a
// locked key is never written. False when the file could not be written.
bool SaveTeacherChoice(const TeacherSettingsFiles& files, const TeacherConfig& shown, const TeacherChoice& chosen);

// Writes the hash of the teacher's passcode into the school's file (the
// machine-wide one), locked, so that no user's file can change or remove
// it; the file's other keys stay. False when the file could not be
// written (an administrator's right is needed there).
bool SaveSchoolPasscodeHash(const TeacherSettingsFiles& files, const std::string& hash);

// The folders まとめ reads (section [summary], key Folders, a list of
// record-folder prefixes, UTF-8), from the user's file, else the school's;
// empty when neither has any, which means the drill's own record folder.
constexpr const char* SummaryFoldersKey = "summary/Folders";
std::vector<std::string> ReadSummaryFolders(const TeacherSettingsFiles& files);
// Keeps the teacher's choice in the user's file; an empty list takes the
// key out. False when the file could not be written.
bool SaveSummaryFolders(const TeacherSettingsFiles& files, const std::vector<std::string>& folders);

// Watches the two settings files and calls `changed` with the drill's
// settings whenever either file changes, is made or goes.
class SettingsFilesWatch {
public:
    SettingsFilesWatch(const TeacherSettingsFiles& files, std::function<void(const TeacherSettings&)> changed);
    ~SettingsFilesWatch();
    SettingsFilesWatch(const SettingsFilesWatch&) = delete;
    SettingsFilesWatch& operator=(const SettingsFilesWatch&) = delete;

    // Looks now, as the timer does each second: reads only after a change.
    void Look();
    // Reads the files now, changed or not.
    void Follow();

private:
    std::string Stamp() const;

    TeacherSettingsFiles files_;
    std::function<void(const TeacherSettings&)> changed_;
    std::string seen_;
    std::unique_ptr<QTimer> timer_;
};

}  // namespace mirute
