#include "common/stream_hash.h"

#include <array>
#include <exception>

namespace quill {

namespace {

std::string hashFailedText(const std::string& reason) {
    return "Hash failed.\r\"" + reason + "\"";
}

}  // namespace

bool HashStreamMD5(std::istream& AStream, crypto::Md5Digest& ADigest, std::string& AErrorText) {
    try {
        if (AStream.fail()) {
            AErrorText = hashFailedText("Stream read error");
            return false;
        }
        crypto::Md5 md5;
        std::array<char, 1024> buffer{};
        for (;;) {
            AStream.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            std::streamsize got = AStream.gcount();
            if (got > 0)
                md5.update(
                    {reinterpret_cast<const std::uint8_t*>(buffer.data()), static_cast<std::size_t>(got)});
            if (AStream.bad()) {
                AErrorText = hashFailedText("Stream read error");
                return false;
            }
            if (AStream.eof()) break;
        }
        AStream.clear();
        ADigest = md5.finish();
        return true;
    } catch (const std::exception& e) {
        AErrorText = hashFailedText(e.what());
        return false;
    }
}

}  // namespace quill
