#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "core/TeacherSettings.h"
#include "records/RecDrv.h"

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
// PasscodeHash; empty when there is none) and when いまのようす marks a
// pupil (section [live]: minutes on one question, minutes without a line).
struct TeacherConfig {
    Setting<bool> ShowRightAnswer{false, false, false};
    Setting<bool> Review{true, true, false};
    Setting<std::string> PasscodeHash;
    Setting<int> LongQuestionMinutes{2, 2, false};
    Setting<int> IdleMinutes{5, 5, false};

    TeacherSettings Drill() const { return {ShowRightAnswer.Value, Review.Value}; }
};

// Each key from the school's file when it locks it, else from the user's,
// else from the school's, else its default. A boolean that is not one, or
// a number of minutes that is not one from 1 to 60, counts as missing in
// that file and gets one line on `warnings`.
TeacherConfig ReadTeacherConfig(const TeacherSettingsFiles& files, std::ostream& warnings);
TeacherSettings ReadTeacherSettings(const TeacherSettingsFiles& files, std::ostream& warnings);

// What the teacher chose in 設定. A passcode hash of nullopt leaves the
// passcode as it is; an empty one removes it.
struct TeacherChoice {
    TeacherSettings Drill;
    std::optional<std::string> PasscodeHash;
    int LongQuestionMinutes = 2;
    int IdleMinutes = 5;
};

// Writes to the user's file only what the teacher changed from `shown`,
// creating its folder; the rest of that file stays as it was, so keys the
// teacher left alone keep following the school's file. A changed key that
// comes back to the school's value is taken out of the user's file; a
// locked key is never written. False when the file could not be written.
bool SaveTeacherChoice(const TeacherSettingsFiles& files, const TeacherConfig& shown, const TeacherChoice& chosen);

}  // namespace mirute
