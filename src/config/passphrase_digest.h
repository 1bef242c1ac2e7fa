#pragma once

// The key digest that turns a pass phrase into the 32-byte AES key of the stored files.

#include <string_view>

#include "common/crypto.h"

namespace quill {

// passphrase is UTF-8; only the first L bytes of its UTF-16LE form count, L being its length
// in UTF-16 units (so a 36-character phrase contributes 18 characters).
crypto::Key256 PassphraseDigest(std::string_view passphrase);

}  // namespace quill
