/*
 * Drives the countdown's ticks and sounds through Qt: each timeout hands the tick to HeldWork
 * under the timer object's address, and stopping or destroying the timer withdraws it by that same
 * key.
 */
#include "shell/QtCountdownServices.h"

#include "shell/HeldWork.h"

#include <QSoundEffect>
#include <QUrl>

QtCountdownTimer::QtCountdownTimer(std::function<void()> tick) : tick_(std::move(tick))
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { HeldWork::Run(this, tick_); });
}

QtCountdownTimer::~QtCountdownTimer()
{
    HeldWork::Forget(this);
}

void QtCountdownTimer::Start(int intervalMs)
{
    timer_.start(intervalMs);
}

void QtCountdownTimer::Stop()
{
    timer_.stop();
    HeldWork::Forget(this);
}

QtSoundSink::QtSoundSink(QString folder) : folder_(std::move(folder)) {}

QtSoundSink::~QtSoundSink() = default;

void QtSoundSink::Play(const QString& fileName)
{
    // Effects stay cached by file name for replays; stopping them all first keeps sounds from
    // overlapping.
    for (auto& [name, effect] : effects_)
        effect->stop();
    std::unique_ptr<QSoundEffect>& effect = effects_[fileName];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(folder_ + u'/' + fileName));
    }
    effect->play();
}
