/*
 * Lets the main form's presenter run without a real window. Calls that build or show something
 * mostly store their arguments in public fields, and questions are answered from fields a test can
 * set beforehand or from fixed values. Panes are a set of ids, so IsPaneShown reflects what was
 * opened and closed before. A close request runs back into the presenter, if one is attached, and
 * unloads it when QueryClose agrees.
 */
#pragma once

#include "shell/MainFormPresenter.h"
#include "shell/MainFormView.h"

#include <QStringList>

#include <map>
#include <set>
#include <vector>

// The main window as its presenter sees it: what it was told to build and show, and scripted
// answers of its dialogs.
class FakeView : public MainFormView {
public:
    void BuildCommandBars(const QString& period, const QString& title, bool points,
                          const std::vector<StoredReports::MenuItem>& reports,
                          const std::vector<StoredReports::MenuItem>& videos) override
    {
        periodName = period;
        top100Title = title;
        pointsLeague = points;
        reportItems = reports;
        videoItems = videos;
    }
    void BuildStatusBar(const QString& text) override { databaseDate = text; }
    void ShowStatPeriodButton(bool inSeason) override { splitButtonShown = inSeason; }
    void ShowStatPeriod(const QString& name) override { shownPeriod = name; }
    void ShowCommandStates() override {}
    bool IsPaneShown(int id) const override { return openPanes.contains(id); }
    void OpenPane(int id) override { openPanes.insert(id); }
    // Leaves selectedPane as it was, so the id there may belong to a pane that is closed by now.
    void ClosePane(int id) override { openPanes.erase(id); }
    // Selecting opens the pane as well, whether or not OpenPane came first.
    void SelectPane(int id) override
    {
        openPanes.insert(id);
        selectedPane = id;
    }
    bool HasActiveChild() const override { return child != nullptr; }
    MdiChild* ActiveChild() const override { return child; }
    void PlaceProjections() override {}
    // The request counts even when the presenter refuses it or none is attached. Unload runs
    // inside this call, before the caller gets control back.
    void RequestClose() override
    {
        ++closeRequests;
        if (presenter && presenter->QueryClose(MainFormPresenter::CloseReason::Program))
            presenter->Unload();
    }
    void StartDelayedEndTimer() override { timerRunning = true; }
    void StopDelayedEndTimer() override { timerRunning = false; }
    InflationModule::Rgb ForeColor(Label) const override { return {}; }
    // Keeps only the latest text of a label and drops the rest of what LabelText carries.
    void SetLabel(Label label, const InflationModule::LabelText& text) override { labels[label] = text.text; }
    void SetPaneText(int, const QString&) override {}
    void SetCaption(const QString& text) override { caption = text; }
    QString PlacementName() const override { return "frmMain"; }
    QRect NormalGeometry() const override { return geometry; }
    // Fixed at 0, and ShowMaximized changes nothing, so a caller that asks sees a window in its
    // normal state.
    int WindowState() const override { return 0; }
    void SetNormalGeometry(const QRect& place) override { geometry = place; }
    void ShowMaximized() override {}
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips.
    double LogicalDpi() const override { return 96; }
    bool IsOnScreen(const QRect&) const override { return true; }
    QString SaveFileName(const QString& type, const QString& name) override
    {
        // Type and name are joined with a bar, so one entry checks both. The answer is empty until
        // a test sets saveAnswer.
        saveDialogs.push_back(type + u'|' + name);
        return saveAnswer;
    }
    QString BrowseForFolder(const QString& title) override
    {
        folderTitles.push_back(title);
        return folderAnswer;
    }
    void ShowAbout() override { ++aboutShown; }
    void ShowTipOfTheDay(bool&) override { ++tipsShown; }

    // Not owned, and set once the presenter exists, since its constructor takes the view.
    // RequestClose follows it, so it must be null or point to a live presenter.
    MainFormPresenter* presenter = nullptr;
    QString periodName, top100Title, databaseDate, shownPeriod, caption;
    bool pointsLeague = false;
    bool splitButtonShown = false;
    std::set<int> openPanes;
    int selectedPane = 0;
    MdiChild* child = nullptr;
    int closeRequests = 0;
    bool timerRunning = false;
    std::map<Label, QString> labels;
    QRect geometry{0, 0, 800, 600};
    std::vector<StoredReports::MenuItem> reportItems, videoItems;
    QStringList saveDialogs, folderTitles;
    QString saveAnswer, folderAnswer;
    int aboutShown = 0;
    int tipsShown = 0;
};
