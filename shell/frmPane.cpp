#include "shell/frmPane.h"

#include <QLineEdit>
#include <QVBoxLayout>

frmPane::frmPane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPane"));
    txtContent_ = new QLineEdit(this);
    txtContent_->setObjectName(QStringLiteral("txtContent"));
    // The layout keeps the box one unit inside and leaves it be when the pane is too small.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(txtContent_);
    layout->addStretch();
}
