#include "setup/QtTeamUploadWindow.h"

#include "online/frmHttpFile.h"

#include <QApplication>

#include <memory>

std::optional<int16_t> RunTeamUploadWindow(bool silent)
{
    // A silent window is never closed, so this run owns the window rather than its close.
    std::unique_ptr<frmHttpFile> window(frmHttpFile::CreateForProgram(QApplication::activeWindow()));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    HttpFilePresenter& upload = window->presenter();
    upload.SetSlientMode(silent);
    window->StartUploadMode();
    if (!upload.Success())
        return std::nullopt;
    return upload.WebTeamNo();
}
