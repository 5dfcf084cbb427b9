/*
 * Puts a name box and the shared control row above a player grid, and sends each change of the
 * typed text to SearchPresenter.
 */
#include "panes/frmPaneSearch.h"

#include "panes/QtSelectAllOnFocus.h"
#include "shell/QtWindowFactories.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>

frmPaneSearch::frmPaneSearch(QWidget* parent) : QtHideDraftedPane(parent)
{
    auto* frame = new QGroupBox(QStringLiteral("All or part of a players name:"), this);
    auto* frameLayout = new QHBoxLayout(frame);
    txtSearch_ = new QLineEdit(frame);
    SelectAllOnFocus(txtSearch_);
    frameLayout->addWidget(txtSearch_, 1);
    addControlRow(frame, frameLayout);
    presenter_.Load();
    addPlayerGrid(presenter_.fgsearch(), presenter_.mouse(), presenter_.hideDraftedBox());
    // Connected last, after Load and the grid, so SetSearchText is called only for later changes,
    // once for every edit that alters the text.
    connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& text) { presenter_.SetSearchText(text); });
}

void frmPaneSearch::Register()
{
    QtWindowFactories::SetPane(PaneKind::Search, [] {
        auto* pane = new frmPaneSearch;
        return CreatedWindow<PaneWindow>{pane, pane};
    });
}
