#pragma once
#include <QString>

#include "ui/teacher/summary/LoadableSummary.h"

namespace mirute {

// Where the summary window's module is: relative to the program's folder,
// the same in the build folder as once installed.
QString SummaryModulePath();

// Loads the module (once) and makes a summary window under parent; nullptr,
// with the reason in error, when the module cannot be loaded.
LoadableSummary* MakeSummaryWindow(QWidget* parent, QString* error);

}  // namespace mirute
