/*
 * Keeps one process-wide table of pictures by key, where registering a key again replaces its
 * picture and an unknown key yields a null pixmap.
 */
#include "platform/gridview/GridPictures.h"

#include <QHash>

namespace grid::GridPictures {

namespace {
QHash<QString, QPixmap>& registry()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}
}  // namespace

void Register(const QString& key, const QPixmap& picture)
{
    registry().insert(key, picture);
}

QPixmap Find(const QString& key)
{
    return registry().value(key);
}

}  // namespace grid::GridPictures
