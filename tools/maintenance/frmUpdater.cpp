/*
 * Shows the update text and starts a single timer, whose tick runs the installation and then emits
 * finished. The texts are read from the presenter once, in the constructor, so the command line
 * must have been parsed before the window is created.
 */
#include "tools/maintenance/frmUpdater.h"

#include "tools/maintenance/UpdaterPresenter.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int twipsPerPixel = 15;

// Converts twips by whole-number division: a width of 4455 becomes 297 pixels and a height of 375
// becomes 25.
QRect pixels(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

}  // namespace

frmUpdater::frmUpdater(UpdaterPresenter& presenter, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      presenter_(presenter),
      lblUpdating_(new QLabel(this)),
      lblStatus_(new QLabel(this)),
      Timer1_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmUpdater"));
    setWindowTitle(QStringLiteral("Quorvantel Updater"));
    resize(4680 / twipsPerPixel, 1155 / twipsPerPixel);

    lblUpdating_->setObjectName(QStringLiteral("lblUpdating"));
    lblUpdating_->setGeometry(pixels(120, 360, 4455, 375));
    lblUpdating_->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    lblUpdating_->setFont(font);
    lblUpdating_->setText(presenter_.UpdatingText());

    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setGeometry(pixels(120, 840, 4215, 255));
    lblStatus_->setText(presenter_.commandLine());
    // The label keeps the command line but is not shown.
    lblStatus_->hide();

    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // One tick only, so the event processing during the presenter's wait cannot start a second
    // installation.
    Timer1_->setSingleShot(true);
    Timer1_->setInterval(3000);
    connect(Timer1_, &QTimer::timeout, this, [this] {
        presenter_.Timer1_Timer();
        // Emitted after the presenter returns, whether the installation succeeded or a message was
        // shown.
        emit finished();
    });
    Timer1_->start();
}
