#pragma once

#include <QWidget>

class GoalsPresenter;

// The scoring goals control: a frame filled by the goals grid, over the presenter its host keeps.
class goalsCtl : public QWidget {
    Q_OBJECT
public:
    explicit goalsCtl(GoalsPresenter& presenter, QWidget* parent = nullptr);
};
