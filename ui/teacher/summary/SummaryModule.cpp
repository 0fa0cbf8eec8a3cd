/*
 * Finds the summary window's module beside the program and makes windows through one factory
 * function, which is resolved from the module on first use and kept afterwards.
 */
#include "ui/teacher/summary/SummaryModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace mirute {

QString SummaryModulePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + QStringLiteral(MIRUTE_SUMMARY_MODULE));
}

LoadableSummary* MakeSummaryWindow(QWidget* parent, QString* error)
{
    // Never unloaded: the windows it makes live until the program ends.
    static QLibrary module;
    static MakeSummaryFunction make = nullptr;
    // A failed resolve leaves make null, so a later call tries to load the module again.
    if (make == nullptr) {
        module.setFileName(SummaryModulePath());
        make = reinterpret_cast<MakeSummaryFunction>(module.resolve(MakeSummarySymbol));
        if (make == nullptr) {
            if (error != nullptr) *error = module.errorString();
            return nullptr;
        }
    }
    return make(parent);
}

}  // namespace mirute
