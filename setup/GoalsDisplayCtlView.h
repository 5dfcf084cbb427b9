#pragma once

#include <QWidget>

class GoalsDisplayPresenter;

// The goals display control: the frame "Goals" with the batters' grid above the pitchers'.
class goalsDisplayCtl : public QWidget {
    Q_OBJECT
public:
    explicit goalsDisplayCtl(GoalsDisplayPresenter& presenter, QWidget* parent = nullptr);
};
