#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "common/crypto.h"

namespace quill {

constexpr std::string_view kHashErrorCaption = "Hash Error";

// MD5 of the stream from its current position to its end. On a read error returns false and
// sets errorText to the message to show ("Hash failed.\r\"<reason>\""); callers only need
// the result. At the end the stream is left at its end with its end-of-file state cleared,
// so the caller can seek it again.
bool HashStreamMD5(std::istream& stream, crypto::Md5Digest& digest, std::string& errorText);

}  // namespace quill
