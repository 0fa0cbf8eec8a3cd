/*
 * Makes and checks libsodium password-hash text for a passcode; both functions first make sure the
 * library has been set up, which happens only once.
 */
#include "ui/platform/Passcode.h"

#include <sodium.h>

namespace mirute {
namespace {

bool Ready()
{
    // Set up on first use only; sodium_init gives 1 when already set up, so only a negative result
    // means failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

std::optional<std::string> HashPasscode(std::string_view passcode)
{
    if (!Ready()) return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    // The interactive limits: a fraction of a second on a classroom machine.
    if (crypto_pwhash_str(hash, passcode.data(), passcode.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(hash);
}

bool PasscodeMatches(const std::string& hash, std::string_view typed)
{
    // The text must fit the library's buffer together with its terminating NUL, so a text of
    // STRBYTES or more is refused before it is verified.
    if (!Ready() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace mirute
