#pragma once

#include "draft/DraftOrderPresenter.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class GridView;
}

// The draft order control of the setup window's draft-order page: a thin view over its presenter,
// which the host drives through presenter().
class draftOrderCtl : public QWidget {
    Q_OBJECT
public:
    explicit draftOrderCtl(DraftOrderHost& host, QWidget* parent = nullptr);
    // A view over a presenter its host keeps (not owned).
    explicit draftOrderCtl(DraftOrderPresenter& presenter, QWidget* parent = nullptr);
    ~draftOrderCtl() override;

    DraftOrderPresenter& presenter() { return presenter_; }
    // Builds the grid from the league and shows the filter's entries.
    void InitDraftOrder();
    void SetCostColVisible(bool visible) { presenter_.SetCostColVisible(visible); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFilterEntries();
    void placeGrid();
    void placeFilter();

    std::unique_ptr<DraftOrderPresenter> ownPresenter_;
    DraftOrderPresenter& presenter_;
    QPushButton* btnClearKeepers_;
    QLabel* lblFilter_;
    QComboBox* cmbKeeperFilter_;
    grid::GridView* fgDraftOrder_;
    QLabel* helpOrder_;
    QLabel* helpKeepers_;
};
