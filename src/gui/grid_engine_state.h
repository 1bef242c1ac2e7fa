#pragma once

// What the grids read from the engine while they paint: whether it sends, the run-time status
// of each Group, and whether a Group can send now. Read on the GUI thread; the status entries
// may change under a paint, which the next repaint corrects.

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
    virtual int SendingStatus(int AProfileIdx) const = 0;
    virtual bool IsValidProfile(int AProfileIdx) const = 0;
};

// The engine and the configuration the main window owns.
class SendersGridState final : public GridEngineState {
public:
    SendersGridState(const TSenders& AEngine, const TSettingsIO_User& AConfiguration)
        : FEngine(AEngine), FConfiguration(AConfiguration) {}
    bool Sending() const override;
    int SendingStatus(int AProfileIdx) const override;
    bool IsValidProfile(int AProfileIdx) const override;

private:
    const TSenders& FEngine;
    const TSettingsIO_User& FConfiguration;
};

}  // namespace quill::gui
