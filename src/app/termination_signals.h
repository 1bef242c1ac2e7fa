#pragma once

// SIGTERM and SIGINT (a session logout, Ctrl+C in a terminal) close the main window as its close
// button does: sending stops, held keys are released and the settings are saved.

class QWidget;

namespace quill::app {

// From now on; the window outlives the application's event loop.
void CloseOnTerminationSignals(QWidget& window);

}  // namespace quill::app
