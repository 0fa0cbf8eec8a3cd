#pragma once
#include <functional>
#include <string>
#include <vector>

#include "records/RecDrv.h"

namespace mirute {

// Where the served drill finds its record folders and the teacher's
// settings: as the desktop drill finds them.
struct ServedDrillPlace {
    std::string programFolder;
    std::string defaultRecordDrive;
    ConfigFolders configFolders;
};

// A QR code: its modules row by row, true for dark.
struct QrModules {
    int width = 0;
    std::vector<bool> dark;
};

// What the program sees of the drill served to the pupils' browsers. The
// server, the network modules and the QR code library live in a module of
// their own, loaded only when the teacher serves the drill, so the desktop
// drill's start never pays for them.
class LoadableServedDrill {
public:
    virtual ~LoadableServedDrill() = default;
    // Listens on `port` (0: the teacher's setting [serve] Port) of `listen`
    // (empty: every address of the machine); false with the reason.
    virtual bool Start(int port, const std::string& listen, std::string& error) = 0;
    // Stops serving; the seats stay, and a page comes back to its own when
    // it is started again.
    virtual void Stop() = 0;
    virtual bool IsServing() const = 0;
    virtual int Port() const = 0;
    virtual int ConnectedPages() const = 0;
    virtual void OnPagesChanged(std::function<void(int)> changed) = 0;
    // The machine's addresses a pupil's device can reach, as the host of an
    // address (IPv6 in brackets): IPv4 first, no loopback.
    virtual std::vector<std::string> SchoolAddresses() const = 0;
    // The QR code of a text; width 0 when it cannot be made.
    virtual QrModules QrCode(const std::string& text) const = 0;
};

// The module's one exported function: a new served drill, not yet serving.
using MakeServedDrillFunction = LoadableServedDrill* (*)(const ServedDrillPlace& place);
inline constexpr char MakeServedDrillSymbol[] = "mirute_make_served_drill";

}  // namespace mirute
