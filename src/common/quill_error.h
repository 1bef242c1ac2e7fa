#pragma once

#include <stdexcept>
#include <string>

namespace quill {

// The one exception type of the core: its text is what the user is shown.
class QuillError : public std::runtime_error {
public:
    explicit QuillError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quill
