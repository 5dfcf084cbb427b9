/*
 * Builds a fixed arrangement of frames, group boxes and a grid, all of it in the constructor.
 * Places are given in twips and turned into pixels once, so resizing the window moves none of
 * them. Only the grid and the chart frame inside the two group boxes follow a layout.
 */
#include "shell/frmPaneDetail.h"

#include <QFrame>
#include <QGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Design places in twips, at the screen's logical resolution.
QRect twips(const QWidget* widget, int left, int top, int width, int height)
{
    // An inch has 1440 twips, so at 96 dpi a left of 120 becomes 8 pixels. The horizontal
    // resolution serves both axes, and int() cuts fractions: at 120 dpi a width of 3315 is 276.25
    // and becomes 276.
    const double scale = widget->logicalDpiX() / 1440.0;
    return QRect(int(left * scale), int(top * scale), int(width * scale), int(height * scale));
}

}  // namespace

frmPaneDetail::frmPaneDetail(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPaneDetail"));
    setAutoFillBackground(true);
    resize(twips(this, 0, 0, 3315, 7980).size());

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("FramePlus1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(twips(this, 120, 120, 3135, 7215));

    // The panel is the parent, so 120 and 240 count from the panel's corner, not the window's.
    auto* chart = new QFrame(panel);
    chart->setObjectName(QStringLiteral("Chart2D1"));
    chart->setFrameShape(QFrame::Box);
    chart->setGeometry(twips(this, 120, 240, 2880, 3255));

    auto* games = new QGroupBox(QStringLiteral("2003 Season"), panel);
    games->setObjectName(QStringLiteral("frameGames"));
    games->setGeometry(twips(this, 120, 3600, 1335, 2940));
    auto* gamesGrid = new QTableWidget(games);
    gamesGrid->setObjectName(QStringLiteral("fgGames"));
    (new QVBoxLayout(games))->addWidget(gamesGrid);

    auto* vam = new QGroupBox(QStringLiteral("VAM"), panel);
    vam->setObjectName(QStringLiteral("frameVam"));
    vam->setGeometry(twips(this, 1605, 3600, 1395, 2940));
    auto* vamChart = new QFrame(vam);
    vamChart->setObjectName(QStringLiteral("Chart2D2"));
    vamChart->setFrameShape(QFrame::Box);
    (new QVBoxLayout(vam))->addWidget(vamChart);
}
