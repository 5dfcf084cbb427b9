#include "shell/DraftCountdown.h"

#include "common/DataCheck.h"
#include "common/MessageService.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "platform/runtime/Convert.h"

namespace {

constexpr double shortest = 25;
constexpr double longest = 300;

// The number in the box as the countdown reads it: 0 for a text that is not a number.
int16_t numberIn(const QString& text)
{
    if (!rt::IsNumeric(rt::Variant(text)))
        return 0;
    return static_cast<int16_t>(rt::CDbl(rt::Variant(text)));
}

}  // namespace

DraftCountdown::DraftCountdown(CountdownTimer& timer, SoundSink& sounds) : timer_(timer), sounds_(sounds) {}

QString DraftCountdown::SavedSeconds()
{
    return Settings().GetSetting(Shared::ProgramTitle, QStringLiteral("savedSeconds"), QStringLiteral("savedSeconds"),
                                 QStringLiteral("120"));
}

void DraftCountdown::LoadSavedSeconds()
{
    secondsText_ = SavedSeconds();
    notify();
}

void DraftCountdown::SetSecondsText(const QString& text)
{
    secondsText_ = text;
}

void DraftCountdown::SetTicked(bool ticked)
{
    ticked_ = ticked;
    const bool notANumber = secondsText_.contains(u'$') || !rt::IsNumeric(rt::Variant(secondsText_));
    if (!notANumber && numberIn(secondsText_) == 0)
        secondsText_ = SavedSeconds();
    // Reports a text that is not a number; the count does not start on one.
    DataCheck::IsInvalidNumber(secondsText_, shortest, longest);
    if (ticked_ && !notANumber) {
        secondsLeft_ = numberIn(secondsText_);
        timer_.Start(1000);
    } else {
        ticked_ = false;
        timer_.Stop();
    }
    notify();
}

void DraftCountdown::Tick()
{
    --secondsLeft_;
    secondsText_ = QString::number(secondsLeft_);
    if (secondsLeft_ <= 0) {
        timer_.Stop();
        sounds_.Play(QStringLiteral("boing_1.wav"));
        ticked_ = false;
    } else if (secondsLeft_ == 10) {
        sounds_.Play(QStringLiteral("knocking.wav"));
    } else if (secondsLeft_ <= 3) {
        sounds_.Play(QStringLiteral("cork_pop.wav"));
    }
    notify();
}

bool DraftCountdown::Validate()
{
    // While the count runs the box is not checked, and leaving it is allowed.
    if (ticked_)
        return true;
    // A text that is no number of the range gets one message, naming the box and its range.
    const bool number = !secondsText_.contains(u'$') && rt::IsNumeric(rt::Variant(secondsText_));
    if (!number || rt::CDbl(rt::Variant(secondsText_)) < shortest || rt::CDbl(rt::Variant(secondsText_)) > longest) {
        secondsText_ = QStringLiteral("120");
        Messages().SystemMessage(QStringLiteral("Timer seconds must be between 25 and 300 seconds"), Shared::ProgramTitle);
        ticked_ = false;
        timer_.Stop();
        notify();
        return false;
    }
    Settings().SaveSetting(Shared::ProgramTitle, QStringLiteral("savedSeconds"), QStringLiteral("savedSeconds"), secondsText_);
    return true;
}

void DraftCountdown::PlayerDrafted()
{
    if (!ticked_)
        return;
    secondsText_ = SavedSeconds();
    secondsLeft_ = numberIn(secondsText_);
    notify();
}

void DraftCountdown::Stop()
{
    if (!ticked_)
        return;
    ticked_ = false;
    timer_.Stop();
    notify();
}

void DraftCountdown::notify()
{
    if (changed)
        changed();
}
