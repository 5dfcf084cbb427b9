/*
 * Builds the widgets of the detail area and fills them from a DetailArea. The constructor creates
 * them under the given frame, Place sets their geometry from the layout, and Show copies in the
 * current display and chart. Place should run before the first Show, because the badge is scaled
 * to the size its label was given there. Both end up in placePictures, since the pictures'
 * positions depend on the layout as well as on which of them exist. PicturesRoom and PicturesLeft
 * tell other code how much width the pictures take.
 */
#include "projections/DetailAreaView.h"

#include "platform/gridview/GridPictures.h"
#include "platform/gridview/ViewColors.h"
#include "projections/DetailArea.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace {

// Row labels for Display::games, matched by index alone.
const char* const gamesPositions[DetailArea::gamesRows] = {"C",  "1B", "2B", "SS", "3B", "OF",
                                                           "LF", "CF", "RF", "DH", "P"};

// The pictures' sides, the gap between them and their margin from the detail control's right edge.
constexpr int badgeSide = 40, notesSide = 28, pictureGap = 4, picturesMargin = 8;

// Layout sizes are in twips, 1440 to the inch, so 1500 twips at 96 dpi come to 100 pixels.
QRect pixels(const ProjectionsLayout::Rect& r, int dpi)
{
    return {grid::TwipsToPixels(r.left, dpi), grid::TwipsToPixels(r.top, dpi), grid::TwipsToPixels(r.width, dpi),
            grid::TwipsToPixels(r.height, dpi)};
}

}  // namespace

DetailAreaView::DetailAreaView(QWidget* frameTop)
{
    chart_ = new QChart;
    chart_->setTitleFont(QFont(QStringLiteral("Arial"), 10));
    chart_->legend()->hide();
    chart_->setMargins(QMargins(2, 2, 2, 2));
    auto* axisX = new QValueAxis;
    // Show plots its points at x = 1, 2 and so on, so four ticks over this range put one on each
    // whole number.
    axisX->setRange(1, 4);
    axisX->setTickCount(4);
    axisX->setLabelsVisible(false);
    axisY_ = new QValueAxis;
    axisY_->setLabelsFont(QFont(QStringLiteral("Arial"), 7));
    chart_->addAxis(axisX, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    const QColor colours[] = {QColor(128, 128, 128), QColor(0, 90, 200)};
    for (size_t s = 0; s < series_.size(); ++s) {
        series_[s] = new QLineSeries;
        series_[s]->setPointsVisible(true);
        series_[s]->setPen(QPen(colours[s], s == 1 ? 2.5 : 1.5));
        // A series has to be in the chart, as the axes already are, before it can be attached to
        // them.
        chart_->addSeries(series_[s]);
        series_[s]->attachAxis(axisX);
        series_[s]->attachAxis(axisY_);
    }
    for (size_t s = 0; s < seriesLabels_.size(); ++s) {
        seriesLabels_[s] = new QLabel(frameTop);
        seriesLabels_[s]->setFont(QFont(QStringLiteral("Arial"), 8));
        // The labels replace the hidden legend, so each takes the colour of the line with the same
        // index.
        seriesLabels_[s]->setStyleSheet(QStringLiteral("color: %1").arg(colours[s].name()));
    }
    // The view takes ownership of the chart, which was created without a parent.
    Chart2D1_ = new QChartView(chart_, frameTop);
    Chart2D1_->setRenderHint(QPainter::Antialiasing);
    QFont headerFont(QStringLiteral("Verdana"));
    headerFont.setPointSizeF(6);
    for (QLabel*& box : lblChartHeader_) {
        box = new QLabel(frameTop);
        box->setAlignment(Qt::AlignCenter);
        box->setFrameShape(QFrame::Panel);
        box->setFrameShadow(QFrame::Sunken);
        box->setFont(headerFont);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, grid::ToQColor(0x0077BBFF));
        box->setPalette(palette);
        // Without this the label would not paint the background colour set in its palette.
        box->setAutoFillBackground(true);
        // Shown with a figure only (Show).
        box->hide();
    }
    imgNotes_ = new QLabel(frameTop);
    logoImage_ = new QLabel(frameTop);
    logoImage_->setAlignment(Qt::AlignCenter);

    frameGames_ = new QFrame(frameTop);
    frameGames_->setFrameShape(QFrame::StyledPanel);
    auto* games = new QGridLayout(frameGames_);
    games->setContentsMargins(4, 2, 4, 2);
    games->setVerticalSpacing(0);
    lblGames_ = new QLabel(frameGames_);
    lblGames_->setAlignment(Qt::AlignCenter);
    // The caption spans both columns of row 0, which is why the positions below start at r + 1.
    games->addWidget(lblGames_, 0, 0, 1, 2);
    for (int r = 0; r < DetailArea::gamesRows; ++r) {
        games->addWidget(new QLabel(QLatin1String(gamesPositions[r]), frameGames_), r + 1, 0);
        fgGames_[size_t(r)] = new QLabel(frameGames_);
        fgGames_[size_t(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        games->addWidget(fgGames_[size_t(r)], r + 1, 1);
    }
    frameGames_->hide();
}

void DetailAreaView::Place(const ProjectionsLayout::Controls& c, int dpi)
{
    // The sort bar covers the foot of the chart's place.
    QRect chart = pixels(c.chart, dpi);
    // With the chart's bottom at 300 and the sort bar's top at 280, the chart ends at 278; a bar
    // further down changes nothing.
    chart.setBottom(std::min(chart.bottom(), pixels(c.frameSort, dpi).top() - 2));
    const int boxHeight = 20;
    const int boxWidth = chart.width() / int(lblChartHeader_.size());
    for (size_t i = 0; i < lblChartHeader_.size(); ++i)
        lblChartHeader_[i]->setGeometry(chart.left() + int(i) * boxWidth, chart.top() + 2, boxWidth - 2, boxHeight);
    const int labelHeight = 15;
    // Leaves a strip for the header boxes at the top and two label lines at the foot; label 0 goes
    // 30 pixels above the bottom and label 1 goes 15.
    Chart2D1_->setGeometry(chart.adjusted(0, boxHeight + 4, 0, -2 * labelHeight));
    for (size_t s = 0; s < seriesLabels_.size(); ++s)
        seriesLabels_[s]->setGeometry(chart.left() + 4, chart.bottom() - int(2 - s) * labelHeight, chart.width() - 8,
                                      labelHeight);
    // Kept because Show places the pictures again later without having the layout at hand.
    detailRight_ = pixels(c.topProjCtl, dpi).right();
    nameTop_ = pixels(c.lblPlayerName, dpi).top();
    placePictures();
    frameGames_->setGeometry(pixels(c.frameGames, dpi));
}

void DetailAreaView::placePictures()
{
    int right = detailRight_ - picturesMargin;
    // Works from right to left, and a hidden picture takes no room. With the detail control's
    // right edge at 500, the badge starts at 452 and the notes icon at 420; without a badge the
    // icon moves to 464.
    const auto place = [&](QLabel* picture, int side) {
        picture->setGeometry(right - side, nameTop_ + 2, side, side);
        picture->setVisible(!picture->pixmap().isNull());
        // Asks about visibility relative to the parent, because isVisible would be false for both
        // while the window itself is not on screen.
        if (picture->isVisibleTo(picture->parentWidget()))
            right -= side + pictureGap;
        picture->raise();
    };
    place(logoImage_, badgeSide);
    place(imgNotes_, notesSide);
}

int DetailAreaView::PicturesRoom()
{
    // The room for both pictures, 8 + 40 + 4 + 28 = 80 pixels, whether or not they are shown now.
    return picturesMargin + badgeSide + pictureGap + notesSide;
}

int DetailAreaView::PicturesLeft() const
{
    // Stays at the detail control's right edge when neither picture is shown.
    int left = detailRight_;
    for (const QLabel* picture : {logoImage_, imgNotes_})
        if (picture->isVisibleTo(picture->parentWidget()))
            left = std::min(left, picture->x());
    return left;
}

void DetailAreaView::Show(const DetailArea& area, const QString& gamesCaption)
{
    const DetailArea::Display& shown = area.display();
    const QPixmap notes = shown.notesImage.isEmpty() ? QPixmap() : grid::GridPictures::Find(shown.notesImage);
    imgNotes_->setPixmap(notes);
    const QPixmap logo = shown.logoImage.isEmpty() ? QPixmap() : grid::GridPictures::Find(shown.logoImage);
    // A missing picture is passed on as it is, since there is nothing to scale; the grade pictures
    // keep their own size.
    logoImage_->setPixmap(logo.isNull() || !shown.logoStretched
                              ? logo
                              : logo.scaled(logoImage_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Has to follow both setPixmap calls, as it shows or hides each label by whether its pixmap is
    // null.
    placePictures();
    frameGames_->setVisible(shown.gamesVisible);
    lblGames_->setText(gamesCaption);
    for (size_t r = 0; r < fgGames_.size(); ++r)
        fgGames_[r]->setText(shown.games[r]);

    const HistoryChart& history = area.Chart();
    // The chart is rebuilt only when its version has moved on; the pictures and games above are
    // refreshed on each call.
    if (history.Version() == chartVersion_)
        return;
    chartVersion_ = history.Version();
    chart_->setTitle(history.Header());
    // Starting both at 0 keeps zero on the axis. Values from 10 to 40 give a range of 0 to 44, and
    // all zeros give 0 to 1, so the range is never empty; applyNiceNumbers then rounds the ends.
    double low = 0, high = 0;
    for (size_t s = 0; s < series_.size(); ++s) {
        const HistoryChart::Series& data = history.SeriesAt(int(s));
        QList<QPointF> points;
        for (int p = 0; p < HistoryChart::pointCount; ++p) {
            points << QPointF(p + 1, data.y[size_t(p)]);
            low = std::min(low, data.y[size_t(p)]);
            high = std::max(high, data.y[size_t(p)]);
        }
        series_[s]->replace(points);
        series_[s]->setName(data.label);
        seriesLabels_[s]->setText(data.label);
    }
    axisY_->setRange(low, high > low ? high * 1.1 : low + 1);
    axisY_->applyNiceNumbers();
    // A season the player has no figure for shows no box, rather than an empty coloured one.
    for (size_t i = 0; i < lblChartHeader_.size(); ++i) {
        const QString& figure = history.ValueBox(int(i));
        lblChartHeader_[i]->setText(figure);
        lblChartHeader_[i]->setVisible(!figure.isEmpty());
    }
}
