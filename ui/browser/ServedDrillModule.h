#pragma once
#include <QString>
#include <memory>

#include "ui/browser/LoadableServedDrill.h"

namespace mirute {

// Where the served drill's module is: relative to the program's folder,
// the same in the build folder as once installed.
QString ServedDrillModulePath();

// Loads the module (once) and makes a served drill; nullptr, with the
// reason in error, when the module cannot be loaded.
std::unique_ptr<LoadableServedDrill> LoadServedDrill(const ServedDrillPlace& place, QString* error);

}  // namespace mirute
