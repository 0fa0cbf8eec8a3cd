#pragma once
#include <QString>
#include <QWidget>

namespace mirute {

// What a screen reader says of a control: its name (what it is) and
// description (what it does), in Japanese words a pupil knows.
void Describe(QWidget* control, const QString& name, const QString& description = {});

// A control whose name has just changed (a mark given, a new step), told
// to the screen reader as an accessibility event.
void Announce(QWidget* control, const QString& name, const QString& description = {});

}  // namespace mirute
