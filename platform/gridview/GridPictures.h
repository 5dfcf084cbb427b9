#pragma once

#include <QPixmap>
#include <QString>

namespace grid {

// The pictures that cells name by key ("imgKeeper", "imgUpArrow", ...). The application registers
// them once; an unknown key draws nothing.
namespace GridPictures {
void Register(const QString& key, const QPixmap& picture);
QPixmap Find(const QString& key);
}  // namespace GridPictures

}  // namespace grid
