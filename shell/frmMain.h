/*
 * Declares a main window that is both a QMainWindow and the view its presenter talks to. Callers
 * create it with a window factory and the program folder, and the presenter then has the bars
 * built through the MainFormView methods. Until that happens the lookups for panes, labels and
 * timer controls return null. The window owns the presenter and the services the presenter uses,
 * so the order of the members matters.
 */
#pragma once

#include "common/DetachedProcessStarter.h"
#include "shell/CommandTable.h"
#include "shell/MainFormPresenter.h"
#include "shell/MainFormView.h"
#include "shell/QtCountdownServices.h"

#include <QMainWindow>
#include <QTimer>

#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QToolBar;
class QToolButton;
class QtShellWindowFactory;
class frmProcessing;

// The program's main window: menus, the "Standard" toolbar, the tabbed workspace of the child
// windows, the status bar with the draft labels and the countdown, and four docking panes. A thin
// view over MainFormPresenter.
class frmMain : public QMainWindow, public MainFormView {
    Q_OBJECT
public:
    // The factory is not owned. It is also handed to the presenter, so it has to outlive the
    // window if it is given.
    frmMain(QtShellWindowFactory* windows, const QString& programFolder);
    ~frmMain() override;

    // The reference is valid only as long as the window, which owns the presenter.
    MainFormPresenter& presenter() { return *presenter_; }
    // Each start of the progress window brings the commands up to date: all off while it runs.
    void FollowProgress(frmProcessing& progress);
    QMdiArea* workspace() const { return workspace_; }
    QDockWidget* pane(int paneId) const;
    QToolBar* standardToolBar() const { return toolBar_; }
    QLabel* label(Label label) const;
    QLabel* databaseDateLabel() const { return lblDbDate_; }
    // Null until BuildStatusBar has created the control, as are timerSeconds and
    // databaseDateLabel.
    QCheckBox* timerBox() const { return chkTimer_; }
    QLineEdit* timerSeconds() const { return txtTimer_; }

    // MainFormView
    void BuildCommandBars(const QString& statPeriodName, const QString& top100Title, bool pointsLeague,
                          const std::vector<StoredReports::MenuItem>& reports,
                          const std::vector<StoredReports::MenuItem>& videos) override;
    void BuildStatusBar(const QString& databaseDateText) override;
    void ShowStatPeriodButton(bool inSeason) override;
    void ShowStatPeriod(const QString& periodName) override;
    void ShowCommandStates() override;
    bool IsPaneShown(int paneId) const override;
    void OpenPane(int paneId) override;
    void ClosePane(int paneId) override;
    void SelectPane(int paneId) override;
    bool HasActiveChild() const override;
    MdiChild* ActiveChild() const override;
    void PlaceProjections() override;
    void RequestClose() override;
    void StartDelayedEndTimer() override;
    void StopDelayedEndTimer() override;
    // ShellDialogs
    QString SaveFileName(const QString& fileType, const QString& fileName) override;
    QString BrowseForFolder(const QString& title) override;
    void ShowAbout() override;
    void ShowTipOfTheDay(bool& startupFlag) override;
    // ShellStatusBar
    InflationModule::Rgb ForeColor(Label label) const override;
    void SetLabel(Label label, const InflationModule::LabelText& text) override;
    void SetInflationPaneVisible(bool visible) override;
    void SetPaneText(int paneId, const QString& text) override;
    // MainFormCaption
    void SetCaption(const QString& caption) override;
    // PlacedWindow
    QString PlacementName() const override;
    QRect NormalGeometry() const override;
    int WindowState() const override;
    void SetNormalGeometry(const QRect& geometry) override;
    void ShowMaximized() override;
    double LogicalDpi() const override;
    bool IsOnScreen(const QRect& geometry) const override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addCommand(QWidget* owner, const CommandEntry& entry);
    void buildMenus(const std::vector<StoredReports::MenuItem>& reports,
                    const std::vector<StoredReports::MenuItem>& videos);
    QAction* addMenuItem(QMenu* menu, const CommandEntry& entry);
    void buildToolBar(const QString& statPeriodName);
    void buildDockPanes(const QString& top100Title, bool pointsLeague);
    void attachPane(QDockWidget* dock, int paneId);
    void showCountdown();

    // Declared before presenter_, like the timer and the sounds below, because the presenter is
    // given access to all three and members are destroyed in reverse order.
    DetachedProcessStarter processes_;
    QString programFolder_;
    std::unique_ptr<QtCountdownTimer> countdownTimer_;
    std::unique_ptr<QtSoundSink> sounds_;
    std::unique_ptr<MainFormPresenter> presenter_;
    QtShellWindowFactory* windows_;
    QMdiArea* workspace_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QToolButton* statPeriodButton_ = nullptr;
    // The toolbar's action for the split button as a whole, used to show or hide it. It is not in
    // actions_, unlike the button's default action.
    QAction* statPeriodButtonAction_ = nullptr;
    // The plain Projections button's action. It stays null if the toolbar table lists that command
    // only once.
    QAction* projectionsButtonAction_ = nullptr;
    // A multimap because one command can have several actions, such as a menu item and a toolbar
    // button. The actions belong to their menus and toolbar, so the pointers here do not own them.
    std::multimap<int, QAction*> actions_;
    std::map<int, QDockWidget*> panes_;
    // Status bar boxes by pane id. These ids are separate from the dock pane ids used in panes_.
    std::map<int, QWidget*> statusPanes_;
    std::map<Label, QLabel*> labels_;
    QLabel* lblDbDate_ = nullptr;
    QCheckBox* chkTimer_ = nullptr;
    QLineEdit* txtTimer_ = nullptr;
    // Has a 1 ms interval and repeats until StopDelayedEndTimer is called.
    QTimer delayedEndTimer_;
    QTimer idleRefresh_;
    // Together with programClosing_ this tells closeEvent why the window is closing; with both
    // false, the user closed it.
    bool systemClosing_ = false;
    bool programClosing_ = false;
};
