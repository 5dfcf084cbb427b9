#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The file operations of the programs, and the deletion of whole groups of data-folder files with
// a record of every path it tried, so that the caller can see afterwards which files survived.
// Paths use "/". The platform has no hidden files: every regular file counts.
class FileSystemWrapper {
public:
    // Gives the owner write permission, so that the file can be deleted.
    void SetFileReadWrite(const QString& path);
    // True for an existing file (not a folder).
    bool FileExists(const QString& path) const;
    // Copies the file over the destination through a temporary file beside it, so that the
    // destination is either the old file or the whole new one. Non-zero on success.
    int32_t CopyFile(const QString& source, const QString& destination);
    // Deletes the file; a survivor is found by CheckDeletedFiles. The flag is not used.
    void DeleteFile(const QString& path, bool flag = false);
    // Renames the file; false when it could not (the destination exists, say).
    bool MoveFile(const QString& source, const QString& destination);
    // Creates the folder and any missing parents; an existing folder is fine.
    void CreateSubDir(const QString& folder);
    void DeleteLeagueFiles(const QString& folder);
    void DeleteRosterFiles(const QString& folder);
    // The recorded paths whose files still exist, joined by CRLF, and their number.
    QString CheckDeletedFiles(int16_t& count) const;
    void ResetDeletedFileCount();
    // Deletes the roster boards, league databases, batch, text and lock files (with the flag, the
    // databases too) and removes the folder; a folder that cannot be removed raises rt::Error.
    void DeleteQuorvanteFiles(const QString& folder, bool deleteDatabases);
    // Whether a file can be written in the folder.
    bool FolderExists(const QString& folder);
    // Creates or empties the file and writes the text and CRLF; failures raise rt::Error.
    void CreateFileWithString(const QString& path, const QString& text);
    // The part after the last "/" (or "\"); the whole text when there is none.
    static QString GetFileName(const QString& path);

private:
    void deleteMatching(const QString& folder, const QString& pattern, bool foldersToo);
    QStringList deletedFiles_;
};

// The program's one instance.
extern FileSystemWrapper gFileSystem;
