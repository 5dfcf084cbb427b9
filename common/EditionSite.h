#pragma once

#include <QString>

// The running edition's web site and caption.
namespace Calculations {

// Sets gSitePath, gSiteName and gEditionCaption for the running edition; the argument is not read.
void SetEditionConstants(const QString& sport);
// The running edition's caption: its site's display name, "Quorvantel" and this year. The start-up
// league chooser shows it before the main window sets the constants.
QString EditionCaption();

}  // namespace Calculations

extern QString gSitePath;
extern QString gSiteName;
extern QString gEditionCaption;
