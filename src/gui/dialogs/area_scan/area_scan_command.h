#pragma once

// The Groups grid's Area Scan button: the dialog for one Group, and on Ok its result stored in
// the Group and the application settings.

class QWidget;

namespace quill::gui {

struct GridDeps;

// The caller has found (and restored) the Send To window first.
void EditAreaScan(QWidget* owner, const GridDeps& deps, int profileIdx);

}  // namespace quill::gui
