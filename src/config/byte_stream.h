#pragma once

// Little-endian byte buffers for the stored formats: a growing writer and a bounds-checked
// reader that throws instead of reading past the end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

class ByteWriter {
public:
    void writeByte(std::uint8_t b) { bytes_.push_back(b); }
    void writeBytes(std::span<const std::uint8_t> data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }
    void writeText(std::string_view text);
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    void writeUInt64(std::uint64_t value);
    // One length byte, then the bytes; throws QuillError for more than 255 bytes.
    void writeShortString(std::string_view text);

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    // Every read throws QuillError("Stream read error") when the data ends first.
    std::uint8_t readByte();
    std::uint8_t peekByte() const;
    std::span<const std::uint8_t> readBytes(std::size_t count);
    std::string readText(std::size_t count);
    std::int16_t readInt16();
    std::int32_t readInt32();
    std::uint64_t readUInt64();
    std::string readShortString();

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

private:
    void require(std::size_t count) const;

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

}  // namespace quill
