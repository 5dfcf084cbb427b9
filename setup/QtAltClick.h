#pragma once

#include <functional>

class QWidget;

// Runs clicked for a left click on the widget while Alt is held, its caption check box included,
// and keeps the click from doing anything else there.
void AltClickOn(QWidget* widget, std::function<void()> clicked);
