#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Files replaced as one step that a crash cannot leave half done. Each new file is first copied
// beside its target ("<target>.staged"); a list of the set in the folder names what is staged
// ("staged.pending") until the set is whole ("staged.ready"); then each staged file is renamed
// over its target, so no target is ever missing. At the next start Finish puts a whole set in
// place and drops one that was never whole.
class StagedFiles {
public:
    // A new file for the target; without a source, the target goes instead.
    struct Placement {
        QString source;
        QString target;
        // Files beside the target that must go when it is replaced (a database's log).
        QStringList removeBefore;
    };

    explicit StagedFiles(QString folder);
    // A set left unplaced is dropped: the targets stay as they were.
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Stages files that belong together: all of them, or none (false) when one cannot be copied.
    bool Stage(const std::vector<Placement>& group);
    // Stages a new file for the target written from the contents (a small one: a version, a list).
    bool StageContents(const QString& target, const QByteArray& contents);
    bool Empty() const { return placements_.empty(); }
    // Marks the set whole and renames every staged file over its target (error 75 on a failure,
    // the rest left for the next start).
    void PutInPlace();

    // At start, before any of the files is opened: a whole set is put in place, any other staged
    // file removed. Failures go to the error log; the next start tries again.
    static void Finish(const QString& folder);

private:
    void writeList(const QString& name) const;
    void drop() noexcept;

    QString folder_;
    std::vector<Placement> placements_;
    bool placed_ = false;
};
