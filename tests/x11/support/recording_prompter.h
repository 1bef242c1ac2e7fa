#pragma once

// The GUI suites' scripted prompter under the name the X server tests first gave it (every
// message kept and answered Ok, no file dialog opened), for the suites that still use it.

#include "scripted_prompter.h"

namespace quill::testing {

using RecordingPrompter = gui::test::ScriptedPrompter;

}  // namespace quill::testing
