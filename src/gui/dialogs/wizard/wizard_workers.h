#pragma once

// The two workers of the button wizard and what they share with it. The preview worker
// captures the area and reads the trigger pixel; the detect worker runs the entries live,
// pressing an entry's key in the Send To window while its pixel shows the recorded colour.
// Neither touches a widget: they read the wizard's state from WizardLiveState, which the GUI
// thread keeps up to date, and hand their results back through callbacks that queue them to
// the GUI thread.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QThread>

#include "platform/platform.h"

namespace quill::gui {

class SendToTarget;
class TrialKeyPresser;

// What the detect worker needs of one entry, copied out of its controls.
struct WizardEntryData {
    std::uint64_t id = 0;
    Point hotSpot;
    Rgb colour = 0;
    std::string key;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    std::string castTime;

    bool operator==(const WizardEntryData&) const = default;
};

// The cast time as the wizard reads it: a number of milliseconds, 100 when it is not one.
int CastTimeOf(const std::string& text);

// The virtual key of an entry's key text: a key name's code, else the key that types its
// first character (-1 when none does).
int WizardVirtualKey(const std::string& key, Input& input);

// The wizard's state as the workers see it. The entries are copied in by the GUI thread after
// every change and out by the detect worker one at a time, so an entry the user deletes is
// never in use by the worker: it works on its own copy.
class WizardLiveState {
public:
    void setPointing(const Rect& area, Point hotSpot);
    Rect area() const;
    Point hotSpot() const;
    void setEntries(std::vector<WizardEntryData> entries);
    std::optional<WizardEntryData> entry(std::size_t index) const;

private:
    mutable std::mutex mutex_;
    Rect area_{};
    Point hotSpot_{};
    std::vector<WizardEntryData> entries_;
};

// A loop of one step and a 50 ms pause until Terminate; the pause ends at once on Terminate.
class WizardWorker : public QThread {
public:
    ~WizardWorker() override;
    // Asks the loop to end and waits until it has.
    void Terminate();

protected:
    void run() override;
    virtual void step() = 0;
    bool terminated() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool terminated_ = false;
};

class TPreviewThread final : public WizardWorker {
public:
    // ready: the captured area (null without the target) and the colour at the trigger pixel.
    using Ready = std::function<void(const QImage& image, Rgb colour)>;
    TPreviewThread(const SendToTarget& target, const WizardLiveState& state, Ready ready);
    ~TPreviewThread() override;

    // One round: capture, read, hand over.
    void step() override;

private:
    const SendToTarget& target_;
    const WizardLiveState& state_;
    Ready ready_;
    Image buffer_;
};

class TDetectThread final : public WizardWorker {
public:
    // detected: whether the entry of that id showed its colour at its last look.
    using Detected = std::function<void(std::uint64_t id, bool detected)>;
    TDetectThread(SendToTarget& target, TrialKeyPresser& presser, const WizardLiveState& state,
                  Detected detected);
    ~TDetectThread() override;

    // Every entry once, in list order; an entry still in its cast time is passed over.
    void step() override;

private:
    // An entry whose key was pressed: passed over until its cast time has gone by, or until it
    // is changed or deleted.
    struct Casting {
        WizardEntryData entry;
        std::uint32_t start = 0;
        std::uint32_t ms = 0;
    };

    // One entry's detection step: the colour compared and the key pressed; true when pressed.
    bool detectEntry(const WizardEntryData& entry);
    bool stillCasting(const WizardEntryData& entry);

    SendToTarget& target_;
    TrialKeyPresser& presser_;
    const WizardLiveState& state_;
    Detected detected_;
    std::map<std::uint64_t, Casting> casting_;
};

}  // namespace quill::gui
