#pragma once

#include <QString>

#include <functional>
#include <vector>

// Puts downloaded files from the data folder into the program folder, all of them or none: each
// is checked against its line of the version file, copied beside its target under a temporary
// name (the two folders may lie on different file systems), and only then swapped in by renames
// within the program folder, the replaced file kept with ".backup" appended. A failure puts the
// replaced files back, so the program folder is as it was.
class ProgramInstall {
public:
    struct File {
        QString source;     // the waiting file in the data folder
        QString target;     // its place in the program folder
        QString entryName;  // its line in the version file
        bool executable = false;
    };
    using Rename = std::function<bool(const QString& from, const QString& to)>;

    ProgramInstall();
    // Tests make a rename fail through this.
    explicit ProgramInstall(Rename rename);

    // Installs the files in their order; "" on success, else the cause. The sources are deleted
    // only after every file is in place.
    QString Run(const std::vector<File>& files, const QString& versionFile, const QString& programFolder) const;

private:
    struct Swap {
        const File* file;
        bool hadTarget;
    };
    void undo(const std::vector<Swap>& done) const;

    Rename rename_;
};
