/*
 * Keeps a drop-down's caption and ticks in step, finding entries by their exact text.
 */
#include "setup/ChoiceButton.h"

void ChoiceButton::Choose(const QString& text)
{
    for (ChoiceEntry& entry : entries)
        entry.checked = entry.text == text;
    // The caption takes the text even when no entry matches; the loop has then cleared all ticks.
    caption = text;
}

void ChoiceButton::SetAvailable(const QString& text, bool available)
{
    for (ChoiceEntry& entry : entries)
        if (entry.text == text)
            entry.available = available;
}

bool ChoiceButton::Available(const QString& text) const
{
    for (const ChoiceEntry& entry : entries)
        if (entry.text == text)
            return entry.available;
    return false;
}
