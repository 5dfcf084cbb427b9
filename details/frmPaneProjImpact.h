#pragma once

#include <QWidget>

class PaneProjImpact;

namespace grid {
class GridView;
}

// The baseball "Impact" tab: the category grid with its explanation tooltips.
class frmPaneProjImpact : public QWidget {
    Q_OBJECT
public:
    frmPaneProjImpact(PaneProjImpact& pane, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PaneProjImpact& pane_;
    grid::GridView* grid_;
};
