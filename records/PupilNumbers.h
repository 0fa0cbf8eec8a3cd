#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mirute {

// Each pupil's first sign-in of a day, in minutes since midnight, or none
// when the pupil did not sign in that day.
using FirstSignIns = std::map<std::string, std::optional<int>>;

// The numbers pupils are shown by while their names are hidden, from 1.
// Those who signed in that day come first, in the order of their first
// sign-in, so a pupil who signs in later takes the next number and nobody
// else's changes. Pupils who signed in in the same minute, and after all
// of those the pupils who did not sign in that day, go in an order drawn
// from the day and the name: it holds all day and follows neither the
// names' order nor the order of yesterday.
std::map<std::string, int> HiddenNumbers(const FirstSignIns& pupils, std::string_view day);

// The shown name of a number, "3番", on every page.
std::string HiddenName(int number);

}  // namespace mirute
