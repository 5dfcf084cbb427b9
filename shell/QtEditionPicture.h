#pragma once

#include <QPixmap>
#include <QSize>

// The edition's picture: a ball of the sport on a white ground, with the program's name beneath it
// when there is room for the name.
QPixmap EditionPicture(QSize size, bool baseball, bool withName = true);
