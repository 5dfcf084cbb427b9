#include "setup/QtDialogTitle.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

void FitTitle(QWidget& dialog)
{
    // Title bars draw their caption bold, and keep about 150 pixels for the icon and buttons.
    QFont bold = dialog.font();
    bold.setBold(true);
    const int caption = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle());
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), caption * 5 / 4 + 150));
}
