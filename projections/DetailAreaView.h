#pragma once

#include "projections/ProjectionsLayout.h"

#include <QString>

#include <array>

class DetailArea;
class QFrame;
class QLabel;
class QWidget;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

// The detail area's own widgets in the window's top frame: the history chart with its four value
// boxes, the notes icon and the badge or grade, and the last season's games (baseball).
class DetailAreaView {
public:
    explicit DetailAreaView(QWidget* frameTop);

    // Places the widgets on the layout's rectangles (pixels from twips at the dpi).
    void Place(const ProjectionsLayout::Controls& c, int dpi);
    void Show(const DetailArea& area, const QString& gamesCaption);
    // The left edge of the pictures shown at the right end of the name line and of the detail
    // control's tab row, in the top frame's pixels; the control's right edge when none is shown.
    int PicturesLeft() const;
    // The room both pictures take at the right end of the tab row, from the control's right edge.
    static int PicturesRoom();

private:
    // The shown pictures packed against the detail control's right edge, the badge outermost.
    void placePictures();

    QChartView* Chart2D1_ = nullptr;
    QChart* chart_ = nullptr;
    std::array<QLineSeries*, 2> series_{};
    QValueAxis* axisY_ = nullptr;
    std::array<QLabel*, 4> lblChartHeader_{};
    // The two series' labels under the chart, one a line.
    std::array<QLabel*, 2> seriesLabels_{};
    QLabel* imgNotes_ = nullptr;
    QLabel* logoImage_ = nullptr;
    QFrame* frameGames_ = nullptr;
    QLabel* lblGames_ = nullptr;
    std::array<QLabel*, 11> fgGames_{};
    int chartVersion_ = -1;
    // The detail control's right edge and the name line's top, in the top frame's pixels.
    int detailRight_ = 0;
    int nameTop_ = 0;
};
