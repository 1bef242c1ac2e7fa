// The decrypted stream of a configuration or of the application settings. Whatever loads must
// save, and its saved form must load and save to the same bytes. (The first save may differ
// from the input: a Group stored with an empty ID gets a fresh one when it is read back.)

#include <cstdint>
#include <cstdlib>
#include <span>

#include "common/quill_error.h"
#include "config/configuration_file.h"
#include "config/settings_io_quillane.h"

namespace {

template <class Load>
void checkRoundTrip(std::span<const std::uint8_t> stream, Load load) {
    std::vector<std::uint8_t> saved;
    try {
        saved = load(load(stream));
    } catch (const quill::QuillError&) {
        // Only the first load may fail: what was saved must load.
        try {
            load(stream);
        } catch (const quill::QuillError&) {
            return;
        }
        std::abort();
    }
    if (load(saved) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quill;
    const std::span<const std::uint8_t> stream(data, size);
    checkRoundTrip(stream, [](std::span<const std::uint8_t> s) {
        TSettingsIO_User configuration;
        ConfigurationFile file(configuration);
        file.LoadFromStream(s);
        return file.SaveToStream();
    });
    checkRoundTrip(stream, [](std::span<const std::uint8_t> s) {
        TSettingsIO_Quillane settings;
        settings.LoadFromStream(s);
        return settings.SaveToStream();
    });
    return 0;
}
