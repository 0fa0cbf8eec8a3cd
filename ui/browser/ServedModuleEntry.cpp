// The entry point of the served drill's module: the served drill with its
// own clock and draws, and the QR code of its address.
#include <QtGlobal>
#include <qrencode.h>

#include "core/SeededRandom.h"
#include "records/FileSeam.h"
#include "ui/browser/LoadableServedDrill.h"
#include "ui/browser/ServedDrill.h"
#include "ui/platform/SystemServices.h"

namespace mirute {
namespace {

// The draws start from the time of day, as the desktop drill's do.
RandomSource& SeededNow(SeededRandom& random, const Clock& clock)
{
    // Called from the member initializer list before served_ is built. clock_ and random_ are
    // declared ahead of served_, so both already exist; reordering those fields would hand it
    // unbuilt objects.
    random.Seed(SeedFromTimeText(clock.TimeText()));
    return random;
}

class ServedDrillInModule : public LoadableServedDrill {
public:
    explicit ServedDrillInModule(const ServedDrillPlace& place)
        : served_(clock_, SeededNow(random_, clock_), &RealFiles(), place.programFolder,
                  place.defaultRecordDrive, place.configFolders)
    {
    }

    bool Start(int port, const std::string& listen, std::string& error) override
    {
        // An empty listen means every address; any other text must parse as an IP address, or the
        // result is null.
        const QHostAddress address = listen.empty() ? QHostAddress(QHostAddress::Any)
                                                    : QHostAddress(QString::fromStdString(listen));
        if (address.isNull()) {
            error = "--listen: not an address";
            return false;
        }
        return served_.Start(port, error, address);
    }
    void Stop() override { served_.Stop(); }
    // served_ is mutable so these const methods can reach the non-const Server().
    bool IsServing() const override { return served_.Server().IsServing(); }
    int Port() const override { return served_.Server().Port(); }
    int ConnectedPages() const override { return served_.Server().ConnectedPages(); }
    void OnPagesChanged(std::function<void(int)> changed) override { served_.Server().onPagesChanged = std::move(changed); }

    std::vector<std::string> SchoolAddresses() const override
    {
        std::vector<std::string> hosts;
        for (const QHostAddress& ip : SchoolNetworkAddresses()) {
            const QString text = ip.toString();
            // IPv6 hosts are bracketed so the text can stand in a URL ahead of a port.
            hosts.push_back((ip.protocol() == QAbstractSocket::IPv6Protocol ? "[" + text + "]" : text).toStdString());
        }
        return hosts;
    }

    QrModules QrCode(const std::string& text) const override
    {
        QrModules modules;
        // Medium error correction: a projector's glare costs some modules.
        QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
        if (code == nullptr) return modules;
        modules.width = code->width;
        modules.dark.resize(static_cast<size_t>(code->width * code->width));
        // Bit 0 of each libqrencode byte gives the module's colour; the other bits are dropped.
        for (size_t i = 0; i < modules.dark.size(); ++i) modules.dark[i] = (code->data[i] & 1) != 0;
        QRcode_free(code);
        return modules;
    }

private:
    SystemClock clock_;
    SeededRandom random_;
    mutable ServedDrill served_;
};

}  // namespace
}  // namespace mirute

// Unmangled, so LoadServedDrill can find it by MakeServedDrillSymbol; the caller owns the object
// returned.
extern "C" Q_DECL_EXPORT mirute::LoadableServedDrill* mirute_make_served_drill(const mirute::ServedDrillPlace& place)
{
    return new mirute::ServedDrillInModule(place);
}
