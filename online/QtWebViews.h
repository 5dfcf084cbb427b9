#pragma once

// The main window's web views: command 250 opens the data-updates view, the Help menu's video
// items play in the video view.
namespace QtWebViews {

void Register();

}  // namespace QtWebViews
