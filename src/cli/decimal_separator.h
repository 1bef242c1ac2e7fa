#pragma once

namespace quill::cli {

// The decimal separator of the user's locale (LC_NUMERIC and friends), as the export text
// writes and reads real numbers; '.' when the locale cannot be loaded. The process locale is
// left as it was.
char UserDecimalSeparator();

}  // namespace quill::cli
