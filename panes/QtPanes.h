#pragma once

// The advisor panes and the Draft Advisor window, registered with the shell before the main
// window is created: the dock panes' factories, the "Draft Advisor" command and the panes' host.
namespace QtPanes {

void Register();

}  // namespace QtPanes
