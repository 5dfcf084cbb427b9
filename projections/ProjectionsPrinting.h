#pragma once

#include <QString>

#include <cstdint>

class ProjectionsPresenter;

// The projections window's output: the lists on show printed with widths fitted for paper, and
// every list exported to a new workbook.
class ProjectionsPrinting {
public:
    explicit ProjectionsPrinting(ProjectionsPresenter& window) : window_(window) {}

    void PrintIt(bool colour);
    // The lists as a new workbook opened with the desktop's program; messages when it cannot be
    // written or opened.
    void DisplayInExcel();
    QString PrintDocumentName(int16_t list) const;

private:
    ProjectionsPresenter& window_;
};
