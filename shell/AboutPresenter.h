#pragma once

#include <QString>

// The About box's texts, read when it loads: edition, version, database date and version, and
// the caption. Each opening reads them afresh.
struct AboutTexts {
    QString who;        // "<site name>: Quorvantel <year>"
    QString version;    // "Version 1.8.23"
    QString database;   // "Database last updated on: <mm/dd/yyyy or Not set>"
    QString dbVersion;  // "Database Version: <n>"
    QString caption;    // gEditionCaption
    bool baseball = false;
};

namespace AboutPresenter {

AboutTexts Load();
// The box's left edge so that it stands centred across the main window.
int CentredLeft(int mainLeft, int mainWidth, int aboutWidth);

}  // namespace AboutPresenter
