#pragma once

// "Updates...": the installed version, and where newer versions are published when the build
// names such a page. No update server is contacted.

#include <QString>

class QWidget;

namespace quill::gui {

class Prompter;

// The message for a build whose update page is updatePage (empty: none).
QString UpdateNoticeText(const QString& updatePage);

// Shows the message through the prompter; with an update page, Yes opens it in the browser.
void ShowUpdateNotice(Prompter& prompter, QWidget* parent);

}  // namespace quill::gui
