#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mirute {

// The teacher's passcode is kept only as libsodium's password hash: salted,
// deliberately slow and memory-hard, in the text form that carries its own
// parameters. Nullopt when the library could not make one (no memory).
std::optional<std::string> HashPasscode(std::string_view passcode);

// True when the typed passcode is the one the hash was made from.
bool PasscodeMatches(const std::string& hash, std::string_view typed);

}  // namespace mirute
