#pragma once

#include <QWidget>

class PaneProjForecaster;

namespace grid {
class GridView;
}

// The baseball "Forecaster" tab: the indicator grid with trend marks and explanation tooltips.
class frmPaneProjForecaster : public QWidget {
    Q_OBJECT
public:
    frmPaneProjForecaster(PaneProjForecaster& pane, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PaneProjForecaster& pane_;
    grid::GridView* grid_;
};
