// The entry point of the summary window's module.
#include <QtGlobal>

#include "ui/teacher/summary/SummaryWindow.h"

extern "C" Q_DECL_EXPORT mirute::LoadableSummary* mirute_make_summary_window(QWidget* parent)
{
    return new mirute::SummaryWindow(parent);
}
