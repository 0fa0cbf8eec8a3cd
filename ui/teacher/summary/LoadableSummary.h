#pragma once
#include <string>
#include <vector>

class QWidget;

namespace mirute {

// What the program sees of the summary window. The window and the chart
// library it draws with live in a module of their own, loaded only when the
// teacher first opens the summary, so the drill's start never pays for them.
class LoadableSummary {
public:
    virtual ~LoadableSummary() = default;
    virtual QWidget* Window() = 0;
    // Reads the record files of the record-folder prefixes ("" is the
    // current folder) and their subfolders, naming on the window those it
    // cannot read; false, with nothing changed, when it can read none.
    virtual bool Load(const std::vector<std::string>& folderPrefixes) = 0;
};

// The module's one exported function: a new window, owned by its parent.
using MakeSummaryFunction = LoadableSummary* (*)(QWidget* parent);
inline constexpr char MakeSummarySymbol[] = "mirute_make_summary_window";

}  // namespace mirute
