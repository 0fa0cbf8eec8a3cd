/*
 * Loads the served drill's module from beside the program and calls its exported maker. The
 * library and the resolved maker are statics shared by every call.
 */
#include "ui/browser/ServedDrillModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace mirute {

QString ServedDrillModulePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + QStringLiteral(MIRUTE_SERVED_DRILL_MODULE));
}

std::unique_ptr<LoadableServedDrill> LoadServedDrill(const ServedDrillPlace& place, QString* error)
{
    // Never unloaded: what it makes may live until the program ends.
    static QLibrary module;
    static MakeServedDrillFunction make = nullptr;
    if (make == nullptr) {
        module.setFileName(ServedDrillModulePath());
        make = reinterpret_cast<MakeServedDrillFunction>(module.resolve(MakeServedDrillSymbol));
        // make stays null, so the next call tries the load again.
        if (make == nullptr) {
            if (error != nullptr) *error = module.errorString();
            return nullptr;
        }
    }
    return std::unique_ptr<LoadableServedDrill>(make(place));
}

}  // namespace mirute
