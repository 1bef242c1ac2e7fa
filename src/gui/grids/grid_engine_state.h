#pragma once

// What the grids read from the engine while they paint: whether it sends, the run-time status
// of each Group, and whether a Group can send now. Read on the GUI thread; the status entries
// may change under a paint, which the next repaint corrects.

#include <memory>
#include <optional>

class QObject;

namespace quill {
class TSenders;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class GridEngineState {
public:
    virtual ~GridEngineState() = default;
    virtual bool Sending() const = 0;
    // The run-time status of the Group at that index while sending: 0 off, non-zero on.
    virtual int SendingStatus(int profileIdx) const = 0;
    virtual bool IsValidProfile(int profileIdx) const = 0;
};

// The configuration's IsValidProfile, a Send To window lookup, made once per pass of the GUI
// thread's event loop: a paint asks it for every Active cell, and on X11 each lookup costs
// round trips to the server for every top-level window. The index is not consulted.
class ValidityPerPass {
public:
    explicit ValidityPerPass(const TSettingsIO_User& configuration);
    ~ValidityPerPass();
    ValidityPerPass(const ValidityPerPass&) = delete;
    ValidityPerPass& operator=(const ValidityPerPass&) = delete;

    bool IsValidProfile(int profileIdx) const;

private:
    const TSettingsIO_User& configuration_;
    // Receives the queued forgetting of the answer, and drops it when this object goes first.
    std::unique_ptr<QObject> context_;
    mutable std::optional<bool> answer_;
};

// The engine and the configuration the main window owns.
class SendersGridState final : public GridEngineState {
public:
    SendersGridState(const TSenders& engine, const TSettingsIO_User& configuration)
        : engine_(engine), validity_(configuration) {}
    bool Sending() const override;
    int SendingStatus(int profileIdx) const override;
    bool IsValidProfile(int profileIdx) const override;

private:
    const TSenders& engine_;
    ValidityPerPass validity_;
};

}  // namespace quill::gui
