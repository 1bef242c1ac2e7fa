// Load and save of a large configuration: 200 Groups, 1000 Actions.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "config/cipher_framing.h"
#include "config/configuration_file.h"
#include "config/export_text.h"
#include "config/passphrase_digest.h"
#include "config/passphrases.h"

namespace quill {
namespace {

constexpr int kGroups = 200;
constexpr int kActions = 1000;

void fill(TSettingsIO_User& c) {
    c.SetSendToName("Some Game Window;2");
    c.SetSecondaryHotKeys(
        "0\x06"
        "1\x06"
        "0\x06"
        "F5\x06\x06\x06\x06"
        "0\x06\x06\x06"
        "Switch");
    for (int g = 0; g < kGroups; ++g) {
        auto& p = c.Profile(c.AddProfile(-1));
        p.SetDescription("Group " + std::to_string(g) + (g % 3 ? "" : " Grüße"));
        p.SetActivateOn(g % 2 ? aoPelColor : aoInterval);
        p.SetColorExpression(
            "120\x04"
            "340\x04"
            "50.25\x04"
            "30.5\x04"
            "$0040FF80\x04"
            "0\x03"
            "121\x04"
            "341\x04"
            "50.5\x04"
            "31.5\x04"
            "$0040FF80\x04"
            "0");
        p.SetAreaScanData(g % 4 ? "" : "10;10;200;120;$00FFFFFF;5;1");
        p.SetPelXClient(12.5);
        p.SetPelColor(0x0040FF80);
    }
    for (int a = 0; a < kActions; ++a) {
        auto& k = c.AddKeySend(c.Profile(a % kGroups).ID(), -1);
        std::string keys = "Group:Group 3";
        if (a % 7) keys = 'F' + std::to_string(1 + a % 12);
        k.SetKeys(keys);
        k.SetShift(a % 2);
        k.SetXCoordClient(33.3333);
        k.SetXCoordScreen(100 + a);
        k.SetComment(a % 5 ? "" : "cast after the cooldown");
    }
}

struct Fixture {
    Fixture() {
        folder = std::filesystem::temp_directory_path() /
                 ("quill-bench-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(folder);
        file = (folder / "large.quillane").string();
        fill(configuration);
        ConfigurationFile(configuration).SavedToFile(file, build::kConfigPassphrase);
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::string file;
    TSettingsIO_User configuration;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_SaveConfiguration(benchmark::State& state) {
    auto& f = fixture();
    ConfigurationFile storage(f.configuration);
    for (auto _ : state) benchmark::DoNotOptimize(storage.SavedToFile(f.file, build::kConfigPassphrase));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(f.file));
}
BENCHMARK(BM_SaveConfiguration)->Unit(benchmark::kMillisecond);

void BM_LoadConfiguration(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        TSettingsIO_User loaded;
        ConfigurationFile storage(loaded);
        benchmark::DoNotOptimize(storage.LoadFromFile(f.file, build::kConfigPassphrase));
        if (loaded.KeySends().size() != kActions) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadConfiguration)->Unit(benchmark::kMillisecond);

// The parts: the plaintext stream alone, without cipher and file.
void BM_WriteStream(benchmark::State& state) {
    ConfigurationFile storage(fixture().configuration);
    for (auto _ : state) benchmark::DoNotOptimize(storage.SaveToStream());
}
BENCHMARK(BM_WriteStream)->Unit(benchmark::kMillisecond);

void BM_ReadStream(benchmark::State& state) {
    const auto stream = ConfigurationFile(fixture().configuration).SaveToStream();
    for (auto _ : state) {
        TSettingsIO_User loaded;
        ConfigurationFile(loaded).LoadFromStream(stream);
        benchmark::DoNotOptimize(loaded.Profiles().size());
    }
}
BENCHMARK(BM_ReadStream)->Unit(benchmark::kMillisecond);

// The cipher framing of the same plaintext, both ways.
void BM_EncryptFramed(benchmark::State& state) {
    const auto stream = ConfigurationFile(fixture().configuration).SaveToStream();
    const auto key = PassphraseDigest(build::kConfigPassphrase);
    for (auto _ : state) benchmark::DoNotOptimize(EncryptFramed(stream, key));
}
BENCHMARK(BM_EncryptFramed)->Unit(benchmark::kMillisecond);

void BM_DecryptFramed(benchmark::State& state) {
    const auto key = PassphraseDigest(build::kConfigPassphrase);
    const auto file = EncryptFramed(ConfigurationFile(fixture().configuration).SaveToStream(), key);
    for (auto _ : state) benchmark::DoNotOptimize(DecryptFramed(file, key));
}
BENCHMARK(BM_DecryptFramed)->Unit(benchmark::kMillisecond);

void BM_ExportAllGroups(benchmark::State& state) {
    auto& c = fixture().configuration;
    std::vector<std::string> ids;
    for (const auto& p : c.Profiles()) ids.push_back(p->ID());
    for (auto _ : state) benchmark::DoNotOptimize(BuildExportText(c, ids, '.'));
}
BENCHMARK(BM_ExportAllGroups)->Unit(benchmark::kMillisecond);

void BM_ImportAllGroups(benchmark::State& state) {
    auto& c = fixture().configuration;
    std::vector<std::string> ids;
    for (const auto& p : c.Profiles()) ids.push_back(p->ID());
    const std::string text = BuildExportText(c, ids, '.');
    for (auto _ : state) {
        TSettingsIO_User target;
        benchmark::DoNotOptimize(ImportExportText(target, text, '.'));
    }
}
BENCHMARK(BM_ImportAllGroups)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quill
