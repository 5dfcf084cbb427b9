#pragma once

// The main window's web views: command 250 opens the data-updates view, the Help menu's video
// items play in the video view.
namespace QtWebViews {

// Before the application object: the web engine's sandbox refuses to start for root and would end
// the program at the first page, so a program run as root runs the engine without it; and the
// engine, loaded with the first page, needs the application to share its OpenGL contexts.
void PrepareEngine();
void Register();

}  // namespace QtWebViews
