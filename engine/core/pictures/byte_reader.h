#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vornik::pictures {

// Little-endian numbers of a file's bytes; a number that runs past the end reads as 0, so a
// header cut short reads as one that holds nothing.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    bool has(std::size_t at, std::size_t count) const { return at <= m_bytes.size() && count <= m_bytes.size() - at; }
    std::uint8_t byte(std::size_t at) const { return at < m_bytes.size() ? m_bytes[at] : 0; }
    std::uint16_t word(std::size_t at) const { return std::uint16_t(byte(at) | byte(at + 1) << 8); }
    std::uint32_t dword(std::size_t at) const { return std::uint32_t(word(at)) | std::uint32_t(word(at + 2)) << 16; }
    std::int32_t signedDword(std::size_t at) const { return std::int32_t(dword(at)); }
    std::span<const std::uint8_t> from(std::size_t at) const
    {
        return at < m_bytes.size() ? m_bytes.subspan(at) : std::span<const std::uint8_t>();
    }

private:
    std::span<const std::uint8_t> m_bytes;
};

} // namespace vornik::pictures
