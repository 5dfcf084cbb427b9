/*
 * Builds the web update and team upload dialog in code and keeps it a thin face over
 * HttpFilePresenter. Input goes straight to the presenter: typed text into its Boxes, clicks into
 * its handlers. The way back is ShowState, which copies the presenter's state onto the controls,
 * switches between the two modes and sizes the window. CreateForProgram connects the presenter to
 * the main window and the data reload before the window is shown, and Register offers such windows
 * to the shell and to two commands.
 */
#include "online/frmHttpFile.h"

#include "common/EditionSite.h"
#include "common/ProgramGlobals.h"
#include "online/ProgramDataReload.h"
#include "online/WebUpdateCommand.h"
#include "shell/CommandRegistry.h"
#include "shell/MainFormPresenter.h"
#include "shell/QtWindowFactories.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

constexpr int twipsPerPixel = 15;
// The caption and borders, in twips, that the window's outer height includes.
constexpr int frameTwips = 435;

// Turns a design rectangle in twips into pixels by whole-number division, dropping the remainder:
// {60, 1800, 3375, 375} becomes {4, 120, 225, 25}, and a top of 2180 becomes 145.
QRect pixels(const QRect& twips)
{
    return {twips.x() / twipsPerPixel, twips.y() / twipsPerPixel, twips.width() / twipsPerPixel, twips.height() / twipsPerPixel};
}

QFont verdana(double points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return font;
}

constexpr double statusPoints = 9.75;
constexpr double smallestPoints = 6;
// Room a push button keeps beside its caption, on either side, in pixels.
constexpr int buttonPadding = 8;

}  // namespace

// The presenter is handed transfer_ and processes_, so the class must go on declaring both before
// presenter_: members are built in that order and destroyed in reverse.
frmHttpFile::frmHttpFile(QString dataFolder, QString programFolder, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      presenter_(transfer_, processes_, *this, std::move(dataFolder), std::move(programFolder))
{
    setObjectName(QStringLiteral("frmHttpFile"));
    setWindowTitle(QStringLiteral("Web Update"));
    setFont(verdana(8.25));

    auto* account = account_ = new QGroupBox(this);
    account->setGeometry(pixels({60, 60, 3375, 1215}));
    // The ampersand gives the label an Alt shortcut, and the buddy makes that shortcut move the
    // focus into the box.
    label(QStringLiteral("Label5"), QStringLiteral("User &name:"), account, {240, 360, 1005, 195})
        ->setBuddy(box(QStringLiteral("txtUserName"), account, {1200, 360, 1455, 285}, &HttpFilePresenter::Boxes::userName));
    auto* password = box(QStringLiteral("txtPassword"), account, {1200, 720, 1455, 285}, &HttpFilePresenter::Boxes::password);
    password->setEchoMode(QLineEdit::Password);
    label(QStringLiteral("Label4"), QStringLiteral("Pass&word:"), account, {360, 720, 885, 195})->setBuddy(password);

    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setGeometry(pixels({60, 1800, 3375, 375}));
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setTextVisible(false);
    lblProgress_ = label(QStringLiteral("lblProgress"), QString(), this, {60, 1275, 3315, 495});
    lblProgress_->setFont(verdana(statusPoints));
    lblProgress_->setWordWrap(true);

    chkUseProxy_ = new QCheckBox(QStringLiteral("U&se Proxy"), this);
    chkUseProxy_->setObjectName(QStringLiteral("chkUseProxy"));
    chkUseProxy_->setGeometry(pixels({180, 2180, 3015, 255}));
    // clicked comes from the user alone, whereas toggled would also fire on the setChecked in
    // ShowState and call the presenter back while it is being shown.
    connect(chkUseProxy_, &QCheckBox::clicked, this, [this](bool checked) { presenter_.chkUseProxy_Click(checked); });

    cmdReadURL_ = new QPushButton(QStringLiteral("Check for update"), this);
    cmdReadURL_->setObjectName(QStringLiteral("cmdReadURL"));
    cmdReadURL_->setGeometry(pixels({45, 2475, 1635, 615}));
    connect(cmdReadURL_, &QPushButton::clicked, this, [this] {
        // Asks for the keys held at this moment, not those of the last event handled. Ctrl alone
        // passes true and false; Alt, with or without Ctrl, passes true and true.
        const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
        presenter_.cmdReadURL_Click(keys & (Qt::ControlModifier | Qt::AltModifier), keys & Qt::AltModifier);
    });
    cmdUploadMyTeam_ = new QPushButton(QStringLiteral("Upload My Team To ") + gSiteName, this);
    cmdUploadMyTeam_->setObjectName(QStringLiteral("cmdUploadMyTeam"));
    // The same place as "Check for update": ShowState shows one of the two buttons, depending on
    // the mode.
    cmdUploadMyTeam_->setGeometry(pixels({45, 2475, 1635, 615}));
    cmdUploadMyTeam_->hide();
    // The caption stands on one line in the design's font; where it needs more room than the
    // design's button gives, the button, and with it the window, grow in upload mode.
    uploadExtraWidth_ = std::max(0, cmdUploadMyTeam_->fontMetrics().horizontalAdvance(cmdUploadMyTeam_->text()) +
                                        2 * buttonPadding - cmdUploadMyTeam_->width());
    connect(cmdUploadMyTeam_, &QPushButton::clicked, this, [this] { presenter_.cmdUploadMyTeam_Click(); });
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(pixels({1800, 2475, 1635, 615}));
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { presenter_.cmdCancel_Click(); });

    frameProxy_ = new QGroupBox(this);
    frameProxy_->setObjectName(QStringLiteral("frameProxy"));
    frameProxy_->setGeometry(pixels({60, 3120, 3375, 1815}));
    // Labels and boxes are kept together so that ShowState can enable or grey the whole group with
    // the proxy check box.
    proxyControls_ = {
        label(QStringLiteral("Label2"), QStringLiteral("Proxy Server: "), frameProxy_, {300, 360, 990, 195}, true),
        box(QStringLiteral("txtProxyServer"), frameProxy_, {1260, 300, 1995, 285}, &HttpFilePresenter::Boxes::proxyServer),
        label(QStringLiteral("Label3"), QStringLiteral("Port:"), frameProxy_, {900, 660, 330, 195}, true),
        box(QStringLiteral("txtProxyPort"), frameProxy_, {1260, 660, 495, 285}, &HttpFilePresenter::Boxes::proxyPort),
        label(QStringLiteral("Label6"), QStringLiteral("Proxy Userid:"), frameProxy_, {300, 1020, 930, 195}, true),
        box(QStringLiteral("txtProxyUserName"), frameProxy_, {1260, 1020, 1995, 285}, &HttpFilePresenter::Boxes::proxyUserName),
        label(QStringLiteral("Label7"), QStringLiteral("Proxy Password:"), frameProxy_, {60, 1380, 1170, 195}, true),
        box(QStringLiteral("txtProxyPassword"), frameProxy_, {1260, 1380, 1995, 285}, &HttpFilePresenter::Boxes::proxyPassword),
    };
    // Relies on the password box standing last in the list above. The cast is unchecked, so a
    // label added after it would be treated as a line edit.
    static_cast<QLineEdit*>(proxyControls_.back())->setEchoMode(QLineEdit::Password);

    // Stays last: the control pointers have no value until they are assigned above, and ShowState,
    // which the presenter reaches through its window, uses them.
    presenter_.Form_Load();
}

QLabel* frmHttpFile::label(const QString& name, const QString& text, QWidget* parent, const QRect& twips, bool right)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(pixels(twips));
    if (right)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Makes a text box bound to one field of the presenter's Boxes. The field comes as a pointer to
// member, so one handler serves all six boxes. textEdited reports typing but not setText, so a
// refresh from ShowState doesn't write back into the presenter.
QLineEdit* frmHttpFile::box(const QString& name, QWidget* parent, const QRect& twips, QString HttpFilePresenter::Boxes::*field)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(pixels(twips));
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { presenter_.boxes().*field = text; });
    return edit;
}

// Starts again from the design size on each call, so a short text gets its full size back after a
// long one had shrunk it.
void frmHttpFile::fitText(QWidget* control, const QString& text, double designPoints, int flags)
{
    // A button's frame and a label's margins take their part of the place.
    const QRect room = control->contentsRect().adjusted(6, 3, -6, -3);
    QFont font = verdana(designPoints);
    // Goes down in quarter points until the wrapped text fits both ways. From 9.75 the sizes tried
    // are 9.75, 9.5 and so on to 6.25; if none fits, 6.25 stays.
    for (double points = designPoints; points > smallestPoints; points -= 0.25) {
        font.setPointSizeF(points);
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    control->setFont(font);
}

// Centres the window across its owner, with its top a third of the way down. For an owner at (100,
// 100) of 1200 by 900 and a window 231 wide, that is 100 + 600 - 115 = 585 and 100 + 300 = 400.
// Without an owner the position is left to the platform.
void frmHttpFile::place()
{
    if (QWidget* owner = parentWidget()) {
        const QRect main = owner->frameGeometry();
        move(main.left() + main.width() / 2 - width() / 2, main.top() + main.height() / 3);
    }
}

void frmHttpFile::start()
{
    place();
    exec();
}

void frmHttpFile::StartUploadMode()
{
    presenter_.StartUploadMode();
    // A silent upload returns here without a modal loop, so the caller goes on at once.
    if (presenter_.SlientMode())
        return;
    place();
    exec();
}

void frmHttpFile::ShowState()
{
    const HttpFilePresenter::Boxes& boxes = presenter_.boxes();
    const std::pair<const char*, const QString*> texts[] = {
        {"txtUserName", &boxes.userName},           {"txtPassword", &boxes.password},
        {"txtProxyServer", &boxes.proxyServer},     {"txtProxyPort", &boxes.proxyPort},
        {"txtProxyUserName", &boxes.proxyUserName}, {"txtProxyPassword", &boxes.proxyPassword},
    };
    // Boxes are found by object name, so a name here must match the one given in the constructor.
    // Equal text is left alone because setText would move the cursor to the end while the user
    // types.
    for (const auto& [name, text] : texts)
        if (auto* edit = findChild<QLineEdit*>(QLatin1String(name)); edit && edit->text() != *text)
            edit->setText(*text);
    chkUseProxy_->setChecked(boxes.useProxy);
    for (QWidget* control : proxyControls_)
        control->setEnabled(boxes.useProxy);
    frameProxy_->setVisible(presenter_.proxyFrameVisible());
    lblProgress_->setText(presenter_.status());
    fitText(lblProgress_, presenter_.status(), statusPoints, Qt::TextWordWrap);
    ProgressBar1_->setValue(int(presenter_.progressValue()));
    ProgressBar1_->setVisible(presenter_.progressVisible());
    const bool upload = presenter_.uploadMode();
    setWindowTitle(upload ? QStringLiteral("Team Upload") : QStringLiteral("Web Update"));
    cmdReadURL_->setVisible(!upload);
    cmdUploadMyTeam_->setVisible(upload);
    // As the default button, the upload starts on Enter; update mode takes that role away again.
    cmdUploadMyTeam_->setDefault(upload);
    lblProgress_->setVisible(!upload);
    cmdReadURL_->setEnabled(presenter_.checkEnabled());
    cmdUploadMyTeam_->setEnabled(presenter_.uploadEnabled());
    cmdCancel_->setEnabled(presenter_.cancelEnabled());
    const int extra = upload ? uploadExtraWidth_ : 0;
    // Widths are worked out from the design and not from the present size, so repeated calls don't
    // add up. With 27 extra pixels the 225 wide controls become 252, Cancel moves from 120 to 147
    // and the window grows from 231 to 258.
    for (auto [control, designTwips] : {std::pair<QWidget*, int>{account_, 3375}, {lblProgress_, 3315}, {ProgressBar1_, 3375},
                                        {frameProxy_, 3375}, {cmdUploadMyTeam_, 1635}})
        control->resize(designTwips / twipsPerPixel + extra, control->height());
    cmdCancel_->move(1800 / twipsPerPixel + extra, cmdCancel_->y());
    // windowHeight is an outer height in twips, so the frame comes off first: 3525 would give
    // (3525 - 435) / 15 = 206 pixels.
    setFixedSize(3465 / twipsPerPixel + extra, (presenter_.windowHeight() - frameTwips) / twipsPerPixel);
    // Lets the new state be painted while the presenter is still at work. Waiting clicks are
    // delivered too, so a presenter handler can run inside this call.
    QCoreApplication::processEvents();
}

void frmHttpFile::CloseWindow()
{
    hide();
    done(QDialog::Rejected);
}

void frmHttpFile::HideWindow()
{
    hide();
}

// The window deletes itself on closing. After a modal run the pointer is dead, which is why the
// commands below don't keep it.
frmHttpFile* frmHttpFile::CreateForProgram(QWidget* owner)
{
    auto* window = new frmHttpFile(gDataFolder, QCoreApplication::applicationDirPath(), owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    HttpFilePresenter& presenter = window->presenter();
    // gMainForm is looked up when the call comes, not now, and may be null by then.
    presenter.InvokeDelayedEnd = [] {
        if (gMainForm)
            gMainForm->InvokeDelayedEnd();
    };
    presenter.ReopenDatabases = &ProgramDataReload::Reopen;
    presenter.RebuildProgramData = &ProgramDataReload::Rebuild;
    return window;
}

void frmHttpFile::Register()
{
    // The first download, when the base database is missing at start.
    QtWindowFactories::SetWebUpdate([] {
        frmHttpFile* window = CreateForProgram(QApplication::activeWindow());
        return CreatedWindow<WebUpdateWindow>{window, window};
    });
    // Creation is passed in as a callable, so there is no window until mnuWebUpdate_Click asks for
    // one.
    CommandRegistry::Register(163, [](CommandControl&) {
        WebUpdateCommand::mnuWebUpdate_Click([] { CreateForProgram(QApplication::activeWindow())->start(); });
    });
    // Upload My Team: runs while the Yahoo link runs too.
    CommandRegistry::Register(240, [](CommandControl&) { CreateForProgram(QApplication::activeWindow())->StartUploadMode(); });
}

// The presenter decides whether the window may close. An ignored event leaves it open; an accepted
// one hides it, and hiding ends the loop that exec runs.
void frmHttpFile::closeEvent(QCloseEvent* event)
{
    if (presenter_.CloseRequested())
        event->accept();
    else
        event->ignore();
}
