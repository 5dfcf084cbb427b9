#pragma once

#include "gridui/ChooseColumnsPresenter.h"
#include "platform/grid/GridListener.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class GridView;
}

// "Select Columns to View": a tool window beside the projections window. Its close box only hides
// it, so the one chooser lives on; only its height can change, and the lists follow.
class frmChooseColumns : public QWidget {
    Q_OBJECT
public:
    frmChooseColumns(ChooserProjections& projections, QWidget* mainWindow);
    ~frmChooseColumns() override;

    // Fills both lists for the player type and brings the window to the front.
    void Init(int32_t playerType, const grid::GridModel& projectionsGrid);
    ChooseColumnsPresenter& presenter() { return presenter_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class DoubleClick;
    int pixels(int twips) const;

    ChooseColumnsPresenter presenter_;
    QWidget* mainWindow_;
    QLabel* lblAvail_;
    QLabel* lblVisible_;
    grid::GridView* fgAvail_;
    grid::GridView* fgVisible_;
    QPushButton* cmdAdd_;
    QPushButton* cmdRemove_;
    QPushButton* cmdCancel_;
    QPushButton* cmdCopyFrom_;
    QComboBox* leaguesCombo_;
    std::unique_ptr<DoubleClick> availClick_;
    std::unique_ptr<DoubleClick> visibleClick_;
};
