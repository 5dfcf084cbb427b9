/*
 * Builds the RTSports upload dialog as three stacked pages for login, league choice and results,
 * and leaves the work to RTSportsPresenter. Edits and clicks go to the presenter, which answers
 * through ShowState and SetBusyPointer. ShowState turns to the presenter's current page and
 * refreshes the lists, texts and buttons on all three. The user name and password are the
 * exception: they are filled once, at the end of construction, and afterwards flow from the boxes
 * to the presenter.
 */
#include "online/frmRTSports.h"

#include "common/ProgramGlobals.h"
#include "shell/CommandRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel* wrapped(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// api_ and site_ are handed to the presenter, so they must stay declared before presenter_ in the
// class.
frmRTSports::frmRTSports(const QString& dataFolder, const QString& programFolder, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      presenter_(api_, site_, *this, dataFolder, programFolder)
{
    setObjectName(QStringLiteral("frmRTSports"));
    setWindowTitle(QStringLiteral("RTSports Upload"));
    pages_ = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);

    auto* login = new QGroupBox(QStringLiteral("RTSSports UserId and Password"));
    login->setObjectName(QStringLiteral("frameLogin"));
    auto* loginLayout = new QVBoxLayout(login);
    loginLayout->addWidget(wrapped(QStringLiteral(
        "The RTSports upload function is designed for commissioners who use the RTSports website for running their "
        "fantasy league.  To use this feature you must have already established a login with RTSports and have entered "
        "in the team names exactly as they appear in your Quorvantel Tolvernfootball League.  Once setup, as a "
        "commissioner at RTSports, you can upload the entire league's draft from Tolvernfootball to the RTSports website.")));
    auto* form = new QFormLayout;
    txtUserName_ = new QLineEdit;
    txtUserName_->setObjectName(QStringLiteral("txtUserName"));
    txtPassword_ = new QLineEdit;
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User &name:"), txtUserName_);
    form->addRow(QStringLiteral("Pass&word:"), txtPassword_);
    loginLayout->addLayout(form);
    lblStatus_ = new QLabel;
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    loginLayout->addWidget(lblStatus_);
    auto* cmdLogin = new QPushButton(QStringLiteral("Login"));
    cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    loginLayout->addWidget(cmdLogin);
    // textEdited fires on typing and not on setText, so filling the boxes at the end of the
    // constructor doesn't write back.
    connect(txtUserName_, &QLineEdit::textEdited, this, [this](const QString& text) { presenter_.userName = text; });
    connect(txtPassword_, &QLineEdit::textEdited, this, [this](const QString& text) { presenter_.password = text; });
    connect(cmdLogin, &QPushButton::clicked, this, [this] { presenter_.cmdLogin_Click(); });
    // The order of the addWidget calls is a contract: ShowState uses the presenter's page value as
    // the index, with login at 0, leagues at 1 and results at 2.
    pages_->addWidget(login);

    auto* leagues = new QGroupBox(QStringLiteral("Logged in to RTSports: Select RTS League to Upload"));
    leagues->setObjectName(QStringLiteral("frameLeagues"));
    auto* leaguesLayout = new QVBoxLayout(leagues);
    lstLeagues_ = new QListWidget;
    lstLeagues_->setObjectName(QStringLiteral("lstLeagues"));
    lstTeams_ = new QListWidget;
    lstTeams_->setObjectName(QStringLiteral("lstTeams"));
    lblLeagueSel_ = new QLabel;
    lblLeagueSel_->setObjectName(QStringLiteral("lblLeagueSel"));
    cmdUpload_ = new QPushButton(QStringLiteral("Upload"));
    cmdUpload_->setObjectName(QStringLiteral("cmdUpload"));
    // The element type is spelled out because the four pointers have different types and no common
    // one could be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{lstLeagues_, lstTeams_, lblLeagueSel_, cmdUpload_})
        leaguesLayout->addWidget(widget);
    leaguesLayout->addWidget(wrapped(QStringLiteral(
        "For best results first create your teams on the RTSports website and make sure the players are NOT already "
        "populated.  Players  that are already populated in RTSports will not be overwritten and will generate errors.  "
        "To clear the lineup in RTSports, navigate to Teams->Add/Drop->Release All, then click Modify Roster.  Some "
        "players may still not upload correctly and may have to be entered by hand.   Please check the RTSports website "
        "to verify your league is correct.")));
    // The presenter knows leagues by their place in the list, so the row must match the order of
    // leagueNames, which ShowState keeps when it fills the list.
    connect(lstLeagues_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { presenter_.lstLeagues_Click(lstLeagues_->row(item)); });
    connect(cmdUpload_, &QPushButton::clicked, this, [this] { presenter_.cmdUpload_Click(); });
    pages_->addWidget(leagues);

    auto* results = new QGroupBox(QStringLiteral("Upload Results"));
    results->setObjectName(QStringLiteral("frameUpload"));
    auto* resultsLayout = new QVBoxLayout(results);
    txtResults_ = new QPlainTextEdit;
    txtResults_->setObjectName(QStringLiteral("txtResults"));
    txtResults_->setReadOnly(true);
    lblResults_ = new QLabel;
    lblResults_->setObjectName(QStringLiteral("lblResults"));
    cmdQuit_ = new QPushButton(QStringLiteral("Close"));
    cmdQuit_->setObjectName(QStringLiteral("cmdQuit"));
    resultsLayout->addWidget(txtResults_);
    resultsLayout->addWidget(lblResults_);
    resultsLayout->addWidget(cmdQuit_);
    // Goes through close, so the button ends in closeEvent just as the title bar's cross does.
    connect(cmdQuit_, &QPushButton::clicked, this, &QDialog::close);
    pages_->addWidget(results);

    resize(480, 420);
    // Runs once every control exists, and before the two boxes are filled from the userName and
    // password that the presenter then holds.
    presenter_.Form_Load();
    txtUserName_->setText(presenter_.userName);
    txtPassword_->setText(presenter_.password);
    // Comes after resize, since the centring needs the final width.
    place();
}

// Centres the window across its owner, with its top a third of the way down: 480 wide over an
// owner 1280 wide at the left edge, it starts at 640 - 240 = 400. Without an owner nothing is
// moved.
void frmRTSports::place()
{
    if (QWidget* owner = parentWidget()) {
        const QRect main = owner->frameGeometry();
        move(main.left() + main.width() / 2 - width() / 2, main.top() + main.height() / 3);
    }
}

// Copies the presenter's state onto the pages, including those not in front, so turning a page
// needs no further refresh.
void frmRTSports::ShowState()
{
    pages_->setCurrentIndex(int(presenter_.page()));
    lblStatus_->setText(presenter_.lblStatus());
    // Refilled when the number of names changes, not on each call, because clearing the list would
    // drop the league the user has selected.
    if (lstLeagues_->count() != presenter_.leagueNames().size()) {
        lstLeagues_->clear();
        lstLeagues_->addItems(presenter_.leagueNames());
    }
    // The team list is for show and has no click handler, so it can be rebuilt each time.
    lstTeams_->clear();
    lstTeams_->addItems(presenter_.lstTeams());
    lblLeagueSel_->setText(presenter_.lblLeagueSel());
    cmdUpload_->setEnabled(presenter_.uploadEnabled());
    // Setting the same text again would throw away the reader's scroll position. When the text has
    // changed, the cursor goes to the end so that the latest lines are in view.
    if (txtResults_->toPlainText() != presenter_.txtResults()) {
        txtResults_->setPlainText(presenter_.txtResults());
        txtResults_->moveCursor(QTextCursor::End);
    }
    lblResults_->setText(presenter_.lblResults());
    cmdQuit_->setEnabled(presenter_.closeEnabled());
    // Paints progress while an upload holds the thread. It also delivers waiting input, so a click
    // or a close can reach the presenter before this call returns.
    QCoreApplication::processEvents();
}

// Qt keeps override cursors on a stack, so each set needs exactly one restore. busy_ sees to that:
// true, true, false sets once and restores once, where without it a wait cursor would stay behind.
void frmRTSports::SetBusyPointer(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The presenter is told first, then the wait cursor is taken back: it belongs to the whole
// application and would outlast this window. Closing is not refused here.
void frmRTSports::closeEvent(QCloseEvent* event)
{
    presenter_.Form_QueryUnload();
    SetBusyPointer(false);
    event->accept();
}

void frmRTSports::Register()
{
    // Refused by the main window while the Yahoo link runs.
    CommandRegistry::Register(248, [](CommandControl&) {
        frmRTSports window(gDataFolder, QCoreApplication::applicationDirPath(), QApplication::activeWindow());
        window.exec();
    });
}
