#include "common/frmProcessing.h"

#include "common/PumpPace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's icon, its buttons (a window manager may add minimise and maximise beside close) and
// margins beside the caption in its title bar.
constexpr int titleButtonsRoom = 130;

}  // namespace

frmProcessing::frmProcessing(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      presenter_(this),
      ProgressBar1_(new QProgressBar(this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("frmProcessing"));
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setTextVisible(false);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1_);
    layout->addWidget(cmdCancel_, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The fixed size follows the layout, so the bar sets the width (a fixed-size window ignores
    // a minimum of its own).
    ProgressBar1_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    // The operation's event pumps run while it shows: the user's input reaches this window alone.
    setWindowModality(Qt::ApplicationModal);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { presenter_.CancelPressed(); });
}

void frmProcessing::closeEvent(QCloseEvent* event)
{
    // The user's close button never closes the window; the program and the application's end may.
    if (event->spontaneous()) {
        event->ignore();
        presenter_.CloseRequested();
    }
}

void frmProcessing::Load()
{
    adjustSize();
    if (parentWidget())
        move(ProgressPresenter::LoadPlace(parentWidget()->frameGeometry(), frameGeometry().size()));
}

void frmProcessing::ShowBar(int value)
{
    if (ProgressBar1_->value() == value)
        return;
    // A progress bar paints itself at once when its value moves a few pixels; here it paints with
    // the rest of the window, when the operation next lets the windows paint.
    ProgressBar1_->setUpdatesEnabled(false);
    ProgressBar1_->setValue(value);
    ProgressBar1_->setUpdatesEnabled(true);
    // The operation runs on this thread: a step of the bar lets it paint and Cancel answer, at the
    // pace of the steps that pump, so that an operation of many quick steps is not held up by painting.
    if (isVisible())
        PumpPace::PumpIfDue([] { QCoreApplication::processEvents(); });
}

void frmProcessing::ShowCaptions(const QString& caption, const QString& cancelCaption)
{
    setWindowTitle(caption);
    cmdCancel_->setText(cancelCaption);
    // Wide enough that the title bar shows the whole caption beside its buttons; window managers
    // write titles in bold.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(caption);
    ProgressBar1_->setMinimumWidth(std::max(fontMetrics().averageCharWidth() * 40, titleWidth + titleButtonsRoom));
    adjustSize();
}

void frmProcessing::ShowCancelEnabled(bool enabled)
{
    cmdCancel_->setEnabled(enabled);
}

void frmProcessing::ShowWindow()
{
    if (!isVisible())
        show();
}

void frmProcessing::HideWindow()
{
    hide();
}

void frmProcessing::Present()
{
    emit started();
    raise();
    QCoreApplication::processEvents();
    PumpPace::Restart();
}
