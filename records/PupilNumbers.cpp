#include "records/PupilNumbers.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace mirute {
namespace {

// FNV-1a over the day and the name: the same on every system and in every
// run, unlike std::hash.
std::uint64_t DayDraw(std::string_view day, std::string_view name)
{
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](std::string_view bytes) {
        for (const char c : bytes) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    };
    add(day);
    add(std::string_view("\n", 1));
    add(name);
    return hash;
}

}  // namespace

std::map<std::string, int> HiddenNumbers(const FirstSignIns& pupils, std::string_view day)
{
    // Signed in first, by minute; then by the day's draw; the name only
    // where two draws are equal.
    using Key = std::tuple<bool, int, std::uint64_t, const std::string*>;
    std::vector<Key> order;
    order.reserve(pupils.size());
    for (const auto& [name, minute] : pupils)
        order.emplace_back(!minute.has_value(), minute.value_or(0), DayDraw(day, name), &name);
    std::sort(order.begin(), order.end(), [](const Key& a, const Key& b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a), *std::get<3>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b), *std::get<3>(b));
    });
    std::map<std::string, int> numbers;
    int number = 0;
    for (const Key& key : order) numbers.emplace(*std::get<3>(key), ++number);
    return numbers;
}

std::string HiddenName(int number)
{
    return std::to_string(number) + "番";
}

}  // namespace mirute
