#pragma once

#include <QIcon>
#include <QString>

// The 48 x 48 command icons, drawn by the program itself: a coloured tile with a pictogram per
// icon key of the command table.
namespace QtCommandIcons {

QIcon Icon(const QString& key);

}  // namespace QtCommandIcons
