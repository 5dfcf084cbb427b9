#pragma once

#include <QString>

#include <vector>

// One entry of a choice button: its text, whether it is ticked and whether it can be chosen.
struct ChoiceEntry {
    QString text;
    bool checked = false;
    bool available = true;
};

// A drop-down choice button: the caption is the chosen text, the one the save stores.
struct ChoiceButton {
    QString caption;
    std::vector<ChoiceEntry> entries;
    // Ticks the entry of the text and shows the text.
    void Choose(const QString& text);
    void SetAvailable(const QString& text, bool available);
    bool Available(const QString& text) const;
};
