#pragma once

#include <QWidget>

class PaneProjHistorical;
class QTextBrowser;

namespace grid {
class GridView;
}

// The "Historical" tab: the history grid with the player's notes below it.
class frmPaneProjHistorical : public QWidget {
    Q_OBJECT
public:
    frmPaneProjHistorical(PaneProjHistorical& pane, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    PaneProjHistorical& pane_;
    grid::GridView* grid_;
    QTextBrowser* notes_;
};
