/*
 * Sets up the edition and the message boxes, then runs one modal window over the documents folder.
 * The window's own exec is the event loop here, so main goes on to its clean-up when that window
 * closes.
 */
#include "common/Edition.h"
#include "common/MyDocuments.h"
#include "common/QtMessageService.h"
#include "tools/maintenance/PurgatelPresenter.h"
#include "tools/maintenance/frmPurgatel.h"

#include <QApplication>

// Purgatel: deletes the leagues and data files of this edition's season.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Purgatel"));
    // SEASON is text from the build; toInt gives 0 if it is not a number.
    Edition::Set(QStringLiteral(SPORT_CODE), QStringLiteral(SEASON).toInt());
    QtMessageService messages;
    SetMessageService(&messages);

    PurgatelPresenter presenter(MyDocuments::GetMyDocumentsFolder());
    frmPurgatel window(presenter);
    messages.SetOwner(&window);
    window.exec();
    SetMessageService(nullptr);
    return 0;
}
