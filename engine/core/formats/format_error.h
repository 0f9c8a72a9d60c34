#pragma once

#include <stdexcept>
#include <string>

namespace vornik::formats {

// A failure the user reads: what() is the Russian or platform sentence, in UTF-8.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string &message) : std::runtime_error(message) {}
};

} // namespace vornik::formats
