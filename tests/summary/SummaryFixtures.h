#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "records/Cp932.h"

namespace mirute::test {

// A record file's bytes: the lines in code page 932, each ended by `end`.
inline std::string RecordBytes(std::initializer_list<std::string_view> lines, std::string_view end = "\r\n")
{
    std::string bytes;
    for (std::string_view line : lines) {
        const auto encoded = Utf8ToCp932(line);
        EXPECT_TRUE(encoded) << line;
        bytes += encoded.value_or("");
        bytes += end;
    }
    return bytes;
}

}  // namespace mirute::test
