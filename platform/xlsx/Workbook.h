#pragma once

#include "platform/xlsx/Worksheet.h"

#include <QString>

#include <memory>
#include <vector>

namespace xlsx {

// A workbook built in memory and written as one .xlsx file. A new workbook holds "Sheet1".
// Sheets are found by 1-based position or by name without regard to case.
class Workbook {
public:
    Workbook();

    int Count() const { return int(sheets_.size()); }
    // Error 9 for a position or name that is not there.
    Worksheet& Item(int position);
    Worksheet& Item(const QString& name);
    bool Exists(const QString& name) const;
    // A new sheet after the last one, named "Sheet" and the next free number.
    Worksheet& Add();
    // Renames the sheet; a name the format refuses (empty, longer than 31, one of []:*?/\, an
    // apostrophe at either end, or another sheet's) raises 1004 and the name stays.
    void Rename(Worksheet& sheet, const QString& name);
    // The last sheet cannot go (error 1004).
    void Delete(Worksheet& sheet);
    Worksheet& ActiveSheet();
    void Activate(Worksheet& sheet);

    // Writes the file; a file that cannot be written raises 1004 with the library's reason.
    void SaveAs(const QString& path) const;
    // Saves a new file in the folder (made when missing), named after the active sheet unless a
    // name is given (characters a file name cannot hold become "_", and a number keeps it new). The
    // path; a file that cannot be written raises 1004.
    QString SaveNew(const QString& folder, const QString& fileName = {}) const;

private:
    int indexOf(const QString& name) const;
    int indexOf(const Worksheet& sheet) const;

    std::vector<std::unique_ptr<Worksheet>> sheets_;
    int active_ = 0;
};

}  // namespace xlsx
