#pragma once

#include <QString>

// Values the program keeps as settings rather than in its code.
namespace ProgramSettings {

// The database password of the connect string (";pwd="). SQLite files carry no password, so the
// databases open whatever it is; it is kept for the files' other readers.
QString DatabasePassword();
// The address that error messages ask the user to write to.
QString SupportEmail();
// The running edition's data-file host, a base URL with scheme and port (no path), from which the
// web update downloads its files.
QString DataFileHost();
// The maker's web site, a base URL with scheme (no path, no trailing "/"): the event log, the FAQ
// and the edition's pages are on it.
QString SiteAddress();

}  // namespace ProgramSettings
