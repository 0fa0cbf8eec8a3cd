#pragma once
#include <QHostAddress>
#include <memory>
#include <string>

#include "core/SeatState.h"
#include "core/Services.h"
#include "records/RecDrv.h"
#include "ui/browser/DrillServer.h"
#include "ui/platform/TeacherSettingsFile.h"

namespace mirute {

// The drill as it is served to the pupils' browsers from this machine: the
// record folders of RECDRV.DAT and the teacher's settings, read as the
// desktop drill reads them and followed while it serves, and the server.
// `mirute --serve` and the teacher's タブレット page both run one.
class ServedDrill {
public:
    ServedDrill(const Clock& clock, RandomSource& random, FileSeam* files, const std::string& programFolder,
                const std::string& defaultRecordDrive, const ConfigFolders& configFolders,
                DrillServer::Limits limits = {});

    // Listens on `port`, or on the teacher's setting [serve] Port when it
    // is 0; false with the reason when it cannot.
    bool Start(int port, std::string& error, const QHostAddress& address = QHostAddress::Any);
    void Stop() { server_.Stop(); }

    DrillServer& Server() { return server_; }

private:
    ProgramState state_;
    DrillServer server_;
    TeacherSettingsFiles settingsFiles_;
    std::unique_ptr<SettingsFilesWatch> watch_;
};

// The machine's addresses a pupil's device can reach: IPv4 first, without
// the loopback.
std::vector<QHostAddress> SchoolNetworkAddresses();

}  // namespace mirute
