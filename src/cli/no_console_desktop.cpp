#include "cli/console_desktop.h"
#include "common/quill_error.h"

namespace quill::cli {
namespace {

[[noreturn]] void noBackend() {
    throw QuillError("This build of quillane-cli has no desktop backend, so it cannot run a configuration.");
}

}  // namespace

std::unique_ptr<ConsoleDesktop> OpenConsoleDesktop() {
    noBackend();
}

std::unique_ptr<SystemInfo> ConsoleSystemInfo() {
    noBackend();
}

}  // namespace quill::cli
