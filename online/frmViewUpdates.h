#pragma once

#include "online/QtWebPageWindow.h"

#include <QPointer>

// "View Updates": the maker's data-updates page for the date of the player database in use,
// asked for with the user's account of the site. The program keeps one at most.
class frmViewUpdates : public QtWebPageWindow {
    Q_OBJECT
public:
    explicit frmViewUpdates(QWidget* parent = nullptr);

    // Loads the page again with the present date and account.
    void Update();

    // The command: the open view, else a new one; the page loaded, in front and maximised.
    static frmViewUpdates* Open();
    // The open view, or nullptr once it has closed.
    static frmViewUpdates* Instance() { return instance_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static QPointer<frmViewUpdates> instance_;
};
