#pragma once

#include "platform/runtime/FilePlacement.h"

#include <QString>

namespace grid {

class GridModel;

// The saved-grid file: the whole grid with its fixed cells, as versioned UTF-8 text. Saving
// replaces the file in one step; a file whose rows and columns are beyond what its size can
// describe is refused (error 321) before anything is built.
class GridFile {
public:
    static void Save(const GridModel& grid, const QString& path, rt::DiskWait wait = rt::DiskWait::Wait);
    static void Load(GridModel& grid, const QString& path);
};

}  // namespace grid
