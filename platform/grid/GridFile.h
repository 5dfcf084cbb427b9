#pragma once

#include <QString>

namespace grid {

class GridModel;

// The saved-grid file: the whole grid with its fixed cells, as versioned UTF-8 text.
class GridFile {
public:
    static void Save(const GridModel& grid, const QString& path);
    static void Load(GridModel& grid, const QString& path);
};

}  // namespace grid
