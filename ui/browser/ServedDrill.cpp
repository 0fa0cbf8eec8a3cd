/*
 * Builds the served drill's program state from the record folders and teacher settings, keeps a
 * watch that pushes changed settings to the server, and starts the server. When no port is given,
 * the port falls back to the teacher's setting. SchoolNetworkAddresses lists the addresses that
 * can be shown to the pupils.
 */
#include "ui/browser/ServedDrill.h"

#include <QNetworkInterface>
#include <iostream>
#include <sstream>

#include "answering/Review.h"

namespace mirute {

// server_ is given state_ and is built after it because state_ is declared first. watch_, declared
// last, is destroyed first, so its callback cannot outlive the server it calls.
ServedDrill::ServedDrill(const Clock& clock, RandomSource& random, FileSeam* files, const std::string& programFolder,
                         const std::string& defaultRecordDrive, const ConfigFolders& configFolders,
                         DrillServer::Limits limits)
    : state_(limits.seats), server_(state_, clock, random, files, limits),
      settingsFiles_(TeacherSettingsFilesOf(configFolders))
{
    const RecordFolders folders = ReadRecDrv(RecDrvSearchOrder(programFolder, configFolders),
                                             RecordFolders{defaultRecordDrive, ""});
    state_.RecordDrive = folders.RecordDrive;
    state_.SecondRecordDir = folders.SecondRecordDir;
    // True whenever the drive read equals the default, whether or not a file named it.
    state_.RecordDriveIsDefault = folders.RecordDrive == defaultRecordDrive;
    state_.Settings = ReadTeacherSettings(settingsFiles_, std::cerr);
    // The teacher's settings apply to every page at once.
    watch_ = std::make_unique<SettingsFilesWatch>(settingsFiles_, [this](const TeacherSettings& settings) {
        // A change that leaves the settings equal to those already held is not applied.
        if (settings != state_.Settings) server_.ApplySettings(settings);
    });
}

bool ServedDrill::Start(int port, std::string& error, const QHostAddress& address)
{
    if (port == 0) {
        std::ostringstream warnings;
        // Warnings from reading the config are gathered first, then written to the error stream in
        // one piece.
        port = ReadTeacherConfig(settingsFiles_, warnings).ServePort.Value;
        std::cerr << warnings.str();
    }
    QString why;
    if (server_.Start(static_cast<quint16>(port), address, &why)) return true;
    error = why.toStdString();
    return false;
}

std::vector<QHostAddress> SchoolNetworkAddresses()
{
    std::vector<QHostAddress> v4, v6;
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            const QHostAddress ip = entry.ip();
            // Link-local addresses are dropped as well as loopback ones; every address that is not
            // IPv4 goes to the IPv6 list.
            if (ip.isLoopback() || ip.isLinkLocal()) continue;
            (ip.protocol() == QAbstractSocket::IPv4Protocol ? v4 : v6).push_back(ip);
        }
    }
    v4.insert(v4.end(), v6.begin(), v6.end());
    return v4;
}

}  // namespace mirute
