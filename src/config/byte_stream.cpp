#include "config/byte_stream.h"

#include "common/quill_error.h"

namespace quill {

void ByteWriter::writeText(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::writeInt16(std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    writeByte(static_cast<std::uint8_t>(u));
    writeByte(static_cast<std::uint8_t>(u >> 8));
}

void ByteWriter::writeInt32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) writeByte(static_cast<std::uint8_t>(u >> shift));
}

void ByteWriter::writeUInt64(std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) writeByte(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::writeShortString(std::string_view text) {
    if (text.size() > 255) throw QuillError("Stream write error");
    writeByte(static_cast<std::uint8_t>(text.size()));
    writeText(text);
}

void ByteReader::require(std::size_t count) const {
    if (count > remaining()) throw QuillError("Stream read error");
}

std::uint8_t ByteReader::readByte() {
    require(1);
    return data_[pos_++];
}

std::uint8_t ByteReader::peekByte() const {
    require(1);
    return data_[pos_];
}

std::span<const std::uint8_t> ByteReader::readBytes(std::size_t count) {
    require(count);
    auto out = data_.subspan(pos_, count);
    pos_ += count;
    return out;
}

std::string ByteReader::readText(std::size_t count) {
    auto bytes = readBytes(count);
    return std::string(bytes.begin(), bytes.end());
}

std::int16_t ByteReader::readInt16() {
    auto b = readBytes(2);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

std::int32_t ByteReader::readInt32() {
    auto b = readBytes(4);
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | b[static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(u);
}

std::uint64_t ByteReader::readUInt64() {
    auto b = readBytes(8);
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | b[static_cast<std::size_t>(i)];
    return u;
}

std::string ByteReader::readShortString() {
    return readText(readByte());
}

}  // namespace quill
