/*
 * Builds a row with the picture at its natural width and the frame stretched over the rest. The
 * row has no parent, so the caller must put it into a layout.
 */
#include "setup/QtPictureBeside.h"

#include "common/Edition.h"
#include "shell/QtEditionPicture.h"

#include <QHBoxLayout>
#include <QLabel>

QHBoxLayout* PictureBeside(QWidget* dialog, QWidget* frame)
{
    auto* row = new QHBoxLayout;
    auto* picIcon = new QLabel(dialog);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(EditionPicture(QSize(72, 72), Edition::IsBaseball(), false));
    picIcon->setAlignment(Qt::AlignTop);
    row->addWidget(picIcon);
    row->addWidget(frame, 1);
    return row;
}
