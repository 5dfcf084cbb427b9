#pragma once

#include "details/HoverEvents.h"
#include "details/HoverTooltip.h"
#include "details/PaneRect.h"
#include "platform/grid/GridModel.h"

#include <QString>

#include <cstdint>
#include <optional>

class topProjCtl;

// The baseball "Forecaster" pane without its widgets: fourteen forecast indicators of the selected
// player in two blocks of name, sub-heading and values, coloured by fixed limits, with trend marks.
class PaneProjForecaster {
public:
    // The trend mark pictures.
    static constexpr const char* upPicture = "imgUpArrow";
    static constexpr const char* downPicture = "imgDownArrow";
    static constexpr const char* blankPicture = "imgBlank";
    static constexpr grid::OleColor colorBad = grid::Rgb(255, 0, 0);
    static constexpr grid::OleColor colorGood = grid::Rgb(0, 0, 255);
    static constexpr grid::OleColor colorNeutral = grid::Rgb(0, 0, 0);

    PaneProjForecaster();
    PaneProjForecaster(const PaneProjForecaster&) = delete;
    PaneProjForecaster& operator=(const PaneProjForecaster&) = delete;

    topProjCtl* mainControl = nullptr;

    void ChangePlayerSelected(int16_t playerType, int32_t row);
    void Resize();
    void SetSize(grid::Twips width, grid::Twips height);

    grid::GridModel& fg() { return fg_; }
    HoverTooltip& hover() { return hover_; }
    const PaneRect& GridRect() const { return gridRect_; }
    int16_t playerType() const { return playerType_; }

    // The text as a 16-bit whole number, halves to even; none for any other text.
    static std::optional<int16_t> WholeNumber(const QString& text);
    // The colour rules: a percentile (up to 60 bad, above 80 good), good above a limit, bad above
    // a limit. A text that is no whole number is neutral.
    static grid::OleColor PercentileColor(const QString& text);
    static grid::OleColor GoodAboveColor(const QString& text, int limit);
    static grid::OleColor BadAboveColor(const QString& text, int limit);
    // The split text: both numbers in the format, joined by "/".
    static QString SplitText(const QString& numerator, const QString& denominator, const QString& format);
    static const char* TrendPicture(const QString& text);

private:
    void FillForecastGrid(int16_t playerType, int32_t row);
    void writeHeadings(int16_t playerType);
    void SetCellText(int row, int col, const QString& text);
    void SetPercentileCell(int row, int col, const QString& text);
    void SetCellBlueAbove(int row, int col, const QString& text, int limit);
    void SetCellRedAbove(int row, int col, const QString& text, int limit);
    void setTrend(int row, int col, const QString& text);
    void layout();

    grid::GridModel fg_;
    HoverTooltip hover_;
    HoverEvents hoverEvents_{fg_, hover_};
    PaneRect gridRect_{30, 0, 9570, 2295};
    grid::Twips width_ = 0, height_ = 0;
    int16_t playerType_ = 0;
};
