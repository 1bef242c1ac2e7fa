#pragma once

// Xlib's error handlers are process-wide, so this file is the one place that owns them. They never
// end the process: a protocol error goes to the innermost trap open on its display (or is reported
// on standard error), and the loss of the server marks the display as lost. Opening a trap puts
// the error handler back if a toolkit has replaced it; errors of displays that are not ours then
// still go to the toolkit's handler.

#include <X11/Xlib.h>

#include <string>

namespace quill::x11 {

void registerDisplay(Display* display, const std::string& name);
void unregisterDisplay(Display* display);
// True once the connection to the server has broken; every later request is pointless.
bool displayLost(Display* display);
void markDisplayLost(Display* display);

struct XErrorRecord {
    unsigned char code = 0;
    unsigned char request = 0;
    unsigned char minor = 0;
};

// Collects the errors of the requests made on one display while it is open. Open it on the thread
// that holds the display.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Waits until the server has processed every request sent so far; true when none failed.
    bool sync();
    // Whether an error has arrived so far (without waiting for the server).
    bool failed() const { return failed_; }
    const XErrorRecord& error() const { return error_; }
    // Xlib's name of the error, for messages.
    std::string errorText() const;

private:
    friend int onXError(Display*, XErrorEvent*);
    Display* display_;
    ErrorTrap* outer_ = nullptr;
    unsigned long firstSerial_;
    bool failed_ = false;
    XErrorRecord error_;
};

}  // namespace quill::x11
