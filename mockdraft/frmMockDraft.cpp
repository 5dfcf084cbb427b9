/*
 * Builds the drafting window and ties its widgets to MockDraftPresenter, which holds the state.
 * User actions go to the presenter through signal handlers; the presenter answers through its
 * changed callback, and sync() then copies its controls into the widgets. syncing_ marks that copy
 * so handlers set off by it do not report back as user edits. Open() keeps one window, tracked by
 * gMockDraft, and loads the presenter only when it creates that window. Closing during a run is
 * put off until the presenter asks for it through the unload callback.
 */
#include "mockdraft/frmMockDraft.h"

#include "draft/Keepers.h"
#include "gridui/QtQuickDraftKey.h"
#include "mockdraft/MockDraftTexts.h"
#include "platform/gridview/GridView.h"
#include "playermenu/QtPlayerMenuPopup.h"
#include "shell/CommandRegistry.h"
#include "shell/CommandTable.h"
#include "shell/HourglassScope.h"
#include "shell/QtFormBackColor.h"
#include "shell/QtWorkspace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QHelpEvent>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A QPointer turns null by itself when the window is destroyed, so Current() and Open() cannot
// return a deleted window.
QPointer<frmMockDraft> gMockDraft;

QLabel* richText(const QString& html, QWidget* parent)
{
    auto* label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

}  // namespace

// The widgets are built before the callbacks are set, because sync() uses the widget pointers and
// both maps without checking them.
frmMockDraft::frmMockDraft() : popup_(std::make_unique<QtPlayerMenuPopup>(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Drafting"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9.75);
    setFont(verdana);
    new QtQuickDraftKey(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTop());
    layout->addWidget(buildTabs());

    auto* lists = new QHBoxLayout;
    auto* gbRosters = new QGroupBox(QStringLiteral("Players already on Rosters"), this);
    auto* rostersLayout = new QVBoxLayout(gbRosters);
    lblTip_ = new QLabel(MockDraftTexts::keeperTip, gbRosters);
    lblTip_->setWordWrap(true);
    rostersLayout->addWidget(lblTip_);
    fgDrafted_ = new grid::GridView(presenter_.fgDrafted(), gbRosters);
    rostersLayout->addWidget(fgDrafted_, 1);
    auto* gbIntell = new QGroupBox(QStringLiteral("Draft Intel - Best Players Left Given Setup"), this);
    auto* intelLayout = new QVBoxLayout(gbIntell);
    auto* lblTip2 = new QLabel(MockDraftTexts::intelTip, gbIntell);
    lblTip2->setWordWrap(true);
    lblTip2->hide();
    intelLayout->addWidget(lblTip2);
    fgIntell_ = new grid::GridView(presenter_.fgIntell(), gbIntell);
    // Tooltip events go to the viewport under the pointer, not to this window, so eventFilter()
    // has to listen there.
    fgIntell_->body()->viewport()->installEventFilter(this);
    intelLayout->addWidget(fgIntell_, 1);
    // The drafted list takes 55 in 100 of the width, the intel list the rest.
    lists->addWidget(gbRosters, 55);
    lists->addWidget(gbIntell, 45);
    layout->addLayout(lists, 1);

    presenter_.SetMenuPopup(popup_.get());
    presenter_.SetChanged([this] { sync(); });
    // In the workspace the enclosing QMdiSubWindow is closed, which passes the close on to this
    // widget and so through closeEvent(); a window without one closes itself.
    presenter_.SetUnload([this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    MainModule::ApplyFormBackColor(this);
}

frmMockDraft::~frmMockDraft()
{
    // Both callbacks capture this. presenter_ is destroyed after the members declared below it, so
    // a late call would reach a window already partly gone.
    presenter_.SetChanged({});
    presenter_.SetUnload({});
}

QWidget* frmMockDraft::buildTop()
{
    auto* frameTop = new QGroupBox(QStringLiteral("Draft Module: Live or Mock Draft"), this);
    QFont bold = frameTop->font();
    bold.setBold(true);
    frameTop->setFont(bold);
    auto* row = new QHBoxLayout(frameTop);
    auto* normal = new QWidget(frameTop);
    // Children inherit the frame's bold font unless they have their own; setting the window's font
    // here leaves just the frame title bold. The constructor sets that font before it calls
    // buildTop().
    normal->setFont(font());
    auto* inner = new QHBoxLayout(normal);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(new QLabel(QStringLiteral("Round:"), normal));
    txtRound_ = new QLineEdit(normal);
    txtPick_ = new QLineEdit(normal);
    for (QLineEdit* box : {txtRound_, txtPick_}) {
        box->setReadOnly(true);
        box->setFixedWidth(50);
        inner->addWidget(box);
    }
    btnClearDraft_ = new QPushButton(QStringLiteral("Clear Draft"), normal);
    btnResetDefaults_ = new QPushButton(QStringLiteral("Reset Defaults"), normal);
    inner->addSpacing(20);
    inner->addWidget(btnClearDraft_);
    inner->addWidget(btnResetDefaults_);
    inner->addSpacing(20);
    inner->addWidget(new QLabel(QStringLiteral("Draft Style:"), normal));
    lblDraftStyle_ = new QLabel(normal);
    lblDraftStyle_->setTextFormat(Qt::RichText);
    lblDraftStyle_->setToolTip(QStringLiteral("Click to change"));
    inner->addWidget(lblDraftStyle_);
    inner->addStretch(1);
    row->addWidget(normal);
    connect(btnClearDraft_, &QPushButton::clicked, this, [this] { presenter_.ClearDraft(); });
    connect(btnResetDefaults_, &QPushButton::clicked, this, [this] { presenter_.ResetDefaults(); });
    // linkActivated comes only from an anchor in the text, which sync() supplies; the link's
    // target is ignored.
    connect(lblDraftStyle_, &QLabel::linkActivated, this, [this] { presenter_.DraftStyleClicked(); });
    return frameTop;
}

QLineEdit* frmMockDraft::numberBox(MockDraftPresenter::Box box)
{
    auto* edit = new QLineEdit(this);
    edit->setFixedWidth(50);
    boxes_[box] = edit;
    // textEdited fires for typing but not for setText(), so sync() cannot set it off and no guard
    // is needed.
    connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) { presenter_.BoxEdited(box, text); });
    // editingFinished also fires on loss of focus, which sync() can cause by hiding the row the
    // box is in; the guard keeps that from counting as the user leaving.
    connect(edit, &QLineEdit::editingFinished, this, [this, box] {
        if (!syncing_)
            presenter_.BoxLeft(box);
    });
    return edit;
}

QCheckBox* frmMockDraft::checkBox(const QString& key, const QString& text)
{
    auto* box = new QCheckBox(text, this);
    checks_[key] = box;
    // Unlike clicked, toggled also fires when sync() calls setChecked(), so without the guard a
    // refresh could report changes the user did not make.
    connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
        if (!syncing_)
            presenter_.CheckBoxChanged(key, on ? 1 : 0);
    });
    return box;
}

QWidget* frmMockDraft::buildTabs()
{
    tabs_ = new QTabWidget(this);
    tabs_->setMaximumHeight(260);

    auto* mock = new QWidget(tabs_);
    auto* mockLayout = new QHBoxLayout(mock);
    auto* gb1 = new QGroupBox(mock);
    auto* gb1Layout = new QVBoxLayout(gb1);
    btnStartStop_ = new QPushButton(QStringLiteral("Resume Mock Draft"), gb1);
    connect(btnStartStop_, &QPushButton::clicked, this, [this] { presenter_.StartStop(); });
    QCheckBox* askMe = checkBox(MockDraftPresenter::askMe, QStringLiteral("Ask before drafting players for My Team"));
    // Sized for the longer caption and as wide as the box under it, and fixed: a new caption
    // repaints the button alone instead of laying the window out again.
    btnStartStop_->setFixedSize(std::max(btnStartStop_->sizeHint().width(), askMe->sizeHint().width()),
                                std::max(btnStartStop_->sizeHint().height(), 36));
    gb1Layout->addWidget(btnStartStop_);
    gb1Layout->addWidget(askMe);
    gb1Layout->addStretch(1);
    // The button's frame keeps its own width; the tip wraps in all the rest.
    mockLayout->addWidget(gb1);
    auto* gbDraftTip = new QGroupBox(mock);
    auto* tipLayout = new QVBoxLayout(gbDraftTip);
    tipLayout->setContentsMargins(4, 2, 4, 2);
    tipLayout->addWidget(richText(MockDraftTexts::mockDraftTip, gbDraftTip));
    mockLayout->addWidget(gbDraftTip, 1);
    tabs_->addTab(mock, QStringLiteral("Mock Draft"));

    auto* live = new QWidget(tabs_);
    auto* liveLayout = new QVBoxLayout(live);
    liveLayout->addWidget(richText(MockDraftTexts::liveDraftTip, live));
    tabs_->addTab(live, QStringLiteral("Live Draft"));

    auto* settings = new QWidget(tabs_);
    auto* settingsLayout = new QVBoxLayout(settings);
    auto* gbYourStrategy = new QGroupBox(settings);
    auto* strategyLayout = new QVBoxLayout(gbYourStrategy);
    auto* frameYourStrategy = new QGroupBox(QStringLiteral("Your Draft Strategy - VAM is our Recommended Strategy"),
                                            gbYourStrategy);
    // The factor button and the switch on the first row, the mid-tier choice below them.
    auto* frameRows = new QVBoxLayout(frameYourStrategy);
    auto* frameLayout = new QHBoxLayout;
    frameRows->addLayout(frameLayout);
    btnAutoDraftFactor_ = new QToolButton(frameYourStrategy);
    btnAutoDraftFactor_->setPopupMode(QToolButton::InstantPopup);
    btnAutoDraftFactor_->setMinimumWidth(120);
    frameLayout->addWidget(btnAutoDraftFactor_);
    // Hidden here and not laid out, yet it must exist, because sync() sets its caption and menu
    // without a check.
    btnOppAutoDraftFactor_ = new QToolButton(frameYourStrategy);
    btnOppAutoDraftFactor_->hide();

    // The picks box stands in the gap of the switch caption, as the mid-tier boxes do in theirs.
    switchRow_ = new QWidget(frameYourStrategy);
    auto* switchLayout = new QHBoxLayout(switchRow_);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    QCheckBox* vamSwitch = checkBox(MockDraftPresenter::vamSwitch, QString());
    switchLayout->addWidget(vamSwitch);
    switchLayout->addWidget(numberBox(MockDraftPresenter::Box::Picks));
    lblSwitch_ = new QLabel(QStringLiteral("picks"), switchRow_);
    switchLayout->addWidget(lblSwitch_);
    frameLayout->addWidget(switchRow_);

    frameMidTier_ = new QGroupBox(frameYourStrategy);
    auto* midLayout = new QHBoxLayout(frameMidTier_);
    midLayout->addWidget(new QLabel(QStringLiteral("Select the"), frameMidTier_));
    midLayout->addWidget(numberBox(MockDraftPresenter::Box::MidTier));
    midLayout->addWidget(new QLabel(QStringLiteral("VAM player listed for the first"), frameMidTier_));
    midLayout->addWidget(numberBox(MockDraftPresenter::Box::MidTierPicks));
    midLayout->addWidget(new QLabel(QStringLiteral("picks"), frameMidTier_));
    frameLayout->addStretch(1);
    frameRows->addWidget(frameMidTier_, 0, Qt::AlignLeft);
    strategyLayout->addWidget(frameYourStrategy);
    strategyLayout->addWidget(checkBox(MockDraftPresenter::favorStarters,
                                       QStringLiteral("Draft players for starting roster over reserves even if they "
                                                      "have lower value")));
    strategyLayout->addWidget(checkBox(MockDraftPresenter::recalc,
                                       QStringLiteral("Recalculate Values after each draft selection to capture "
                                                      "Position Scarcity during a live draft")));
    // Still filed in checks_, so sync() keeps its tick up to date; it does not touch its
    // visibility, so the box stays hidden.
    QCheckBox* cheap = checkBox(MockDraftPresenter::cheapPlayer, QStringLiteral("Cheapest Player Method"));
    cheap->setToolTip(QStringLiteral("Players are chosen first on price then on needs"));
    cheap->hide();
    settingsLayout->addWidget(gbYourStrategy);
    tabs_->addTab(settings, QStringLiteral("Draft Settings"));

    // Connected after the tabs are added, since adding the first one already emits currentChanged
    // and would reach the presenter during construction.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (syncing_)
            return;
        presenter_.TabSelected(tab);
        if (tab == 0)
            btnStartStop_->setFocus();
        else
            btnAutoDraftFactor_->setFocus();
    });
    return tabs_;
}

void frmMockDraft::fillMenu(QToolButton* button, const std::vector<FactorMenuItem>& items, bool own)
{
    auto* menu = button->menu();
    if (!menu) {
        menu = new QMenu(button);
        button->setMenu(menu);
    }
    // The window syncs after every pick of a run: a menu that shows these items already stays.
    const QList<QAction*> shown = menu->actions();
    // same counts offered items that match the menu in order and drops to -1 at the first
    // difference. With three actions shown, three equal items end at 3 and the menu stays; two end
    // at 2 and a fourth gives -1, and both lead to a rebuild.
    qsizetype same = 0;
    for (const FactorMenuItem& item : items) {
        if (!item.offered)
            continue;
        if (same < shown.size() && shown[same]->text() == item.text && shown[same]->isChecked() == item.checked)
            ++same;
        else
            same = -1;
        if (same < 0)
            break;
    }
    if (same == shown.size())
        return;
    menu->clear();
    for (const FactorMenuItem& item : items) {
        if (!item.offered)
            continue;
        QAction* action = menu->addAction(item.text);
        action->setCheckable(true);
        action->setChecked(item.checked);
        const QString text = item.text;
        // Rebuilding deletes the action, which must not happen while its triggered signal is still
        // being handled. The text is captured by value because items may have changed by the time
        // the queued call runs.
        connect(action, &QAction::triggered, this, [this, text, own] {
            // The menu is rebuilt by the choice; it runs after the menu has closed.
            QMetaObject::invokeMethod(this, [this, text, own] {
                if (own)
                    presenter_.ChooseFactor(text);
                else
                    presenter_.ChooseOppFactor(text);
            }, Qt::QueuedConnection);
        });
    }
}

void frmMockDraft::sync()
{
    // Handlers check this flag, so it has to be cleared on every way out; an early return added
    // below would leave the window deaf to tab changes, ticks and finished edits.
    syncing_ = true;
    const MockDraftControls& c = presenter_.controls();
    txtRound_->setText(c.txtRound);
    txtPick_->setText(c.txtPick);
    btnStartStop_->setText(c.startStopCaption);
    for (QPushButton* button : {btnClearDraft_, btnResetDefaults_})
        button->setEnabled(c.buttonsEnabled);
    btnStartStop_->setEnabled(c.buttonsEnabled && c.startEnabled);
    btnAutoDraftFactor_->setText(c.factorCaption);
    btnAutoDraftFactor_->setToolTip(c.factorTooltip);
    btnOppAutoDraftFactor_->setText(c.oppFactorCaption);
    fillMenu(btnAutoDraftFactor_, c.factorMenu, true);
    fillMenu(btnOppAutoDraftFactor_, c.oppFactorMenu, false);
    // A key the presenter does not list counts as unticked, as does any value other than 1.
    for (auto& [key, box] : checks_) {
        auto it = c.checks.find(key);
        box->setChecked(it != c.checks.end() && it->second == 1);
    }
    // operator[] would add a null pointer for a key that buildTabs() did not create, so this box
    // and the switch box must be made there.
    checks_[MockDraftPresenter::recalc]->setVisible(c.recalcShown);
    // "Switch to FP after              picks": the caption up to the gap, the box, then "picks".
    checks_[MockDraftPresenter::vamSwitch]->setText(c.switchCaption.section(QStringLiteral("after"), 0, 0) +
                                                    QStringLiteral("after"));
    switchRow_->setVisible(c.vamSwitchShown);
    frameMidTier_->setVisible(c.midTierShown);
    for (auto& [box, edit] : boxes_) {
        const QString& text = box == MockDraftPresenter::Box::Picks          ? c.boxes.picks
                              : box == MockDraftPresenter::Box::MidTierPicks ? c.boxes.midTierPicks
                                                                             : c.boxes.midTier;
        // setText() moves the cursor to the end, so text that already matches is left alone while
        // the user is typing in it.
        if (edit->text() != text)
            edit->setText(text);
    }
    // The label is rich text, so the name is escaped; an ampersand or angle bracket in it would
    // otherwise be read as markup.
    lblDraftStyle_->setText(QStringLiteral("<a href=\"setup\">%1</a>").arg(c.draftStyle.toHtmlEscaped()));
    lblTip_->setVisible(c.keeperTipShown);
    tabs_->setCurrentIndex(c.tab);
    syncing_ = false;
}

void frmMockDraft::closeEvent(QCloseEvent* event)
{
    if (presenter_.controls().buttonsEnabled) {
        // Cleared at once because WA_DeleteOnClose deletes the window later, from the event loop;
        // an Open() in between must make a new window and not revive this one.
        gMockDraft = nullptr;
        event->accept();
        return;
    }
    // A run under way stops before its next pick; the window closes once it has returned.
    presenter_.Close();
    // Accepting would delete the window, and the presenter with it, while the run is still using
    // them.
    event->ignore();
}

bool frmMockDraft::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && watched == fgIntell_->body()->viewport()) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The event's position is relative to the viewport while cellAt() is given a point of the
        // whole grid, hence the mapping; y of the result is the row.
        const QPoint cell = fgIntell_->cellAt(fgIntell_->body()->viewport()->mapTo(fgIntell_, help->pos()));
        const QString notes = presenter_.IntelRowNotes(cell.y());
        if (notes.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), notes, fgIntell_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMockDraft::keyPressEvent(QKeyEvent* event)
{
    // Only keys the focused child leaves unhandled arrive here. Both Enter keys are consumed, so a
    // parent does not see them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        presenter_.EnterPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

frmMockDraft* frmMockDraft::Current()
{
    return gMockDraft.data();
}

frmMockDraft* frmMockDraft::Open(bool draftIntel)
{
    HourglassScope busy;
    // Noted before gMockDraft is filled, because only a new window is loaded; one already open
    // keeps its state.
    const bool created = !gMockDraft;
    if (created) {
        gMockDraft = new frmMockDraft;
        QtWorkspace::Place(gMockDraft);
    }
    frmMockDraft* window = gMockDraft;
    QtWorkspace::Show(window);
    // Load() comes after Show(), and mnuDraftIntel() after Load() so that it works on a loaded
    // presenter.
    if (created)
        window->presenter_.Load();
    if (draftIntel)
        window->presenter_.mnuDraftIntel();
    QtWorkspace::BringToFront(window);
    if (!QtWorkspace::IsMaximized(window))
        QtWorkspace::Maximize(window);
    DraftModule::RepairDuplicateKeepers();
    return window;
}

void frmMockDraft::Register()
{
    // Both commands lead to the same window; the second also asks for the draft intelligence.
    CommandRegistry::Register(218, [](CommandControl&) { Open(false); });
    CommandRegistry::Register(CommandTable::DraftIntelId, [](CommandControl&) { Open(true); });
}
