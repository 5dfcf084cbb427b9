/*
 * Builds the export tool's window and ties it to a CrestwellPresenter. User actions go from the
 * widgets to the presenter, which holds the chosen sport, the paths and the texts; ShowState
 * copies that state back into the widgets. The form itself decides nothing about an export. The
 * constructor places and connects the widgets first and calls Form_Load near its end.
 */
#include "tools/export/frmCrestwell.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Returns the same pointer with its own type, so a widget can be created, named and stored in a
// single initializer.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Makes a wrapped label whose text can be selected with the mouse, so that the user can copy
// commands out of it. It has no parent until a layout takes it in.
QLabel* direction(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void setTextIfChanged(QLineEdit* box, const QString& text)
{
    // Keeps the cursor where the user is typing.
    if (box->text() != text)
        box->setText(text);
}

}  // namespace

// The presenter receives a reference to a form still under construction, so its own constructor
// must not use the widgets; Form_Load is the point where they are ready.
frmCrestwell::frmCrestwell(const QString& programFolder, QWidget* parent)
    : QWidget(parent),
      presenter_(*this, programFolder),
      Option1_{named(new QRadioButton(QStringLiteral("Baseball")), "Option1_0"),
               named(new QRadioButton(QStringLiteral("Football")), "Option1_1")},
      lblVersion_(named(new QLabel(QStringLiteral("1.3")), "lblVersion")),
      txtDb_(named(new QLineEdit, "txtDb")),
      lblFullPath_(named(new QLabel, "lblFullPath")),
      txtFilename_(named(new QLineEdit, "txtFilename")),
      cmdForMac_(named(new QPushButton(QStringLiteral("Export Projections For Mac")), "cmdForMac")),
      cmdFgFiles_(named(new QPushButton(QStringLiteral("Convert Fg Files")), "cmdFgFiles")),
      txtSql_(named(new QPlainTextEdit, "txtSql")),
      cmdComm_(named(new QPushButton(QStringLiteral("Comm mdb")), "cmdComm")),
      cmdGridColumns_(named(new QPushButton(QStringLiteral("GridColumns Export")), "cmdGridColumns")),
      cmdRun_(named(new QPushButton(QStringLiteral("Run - one time convert database")), "cmdRun")),
      cmdExportPlayers_(named(new QPushButton(QStringLiteral("Export Players Table")), "cmdExportPlayers")),
      txtPath_(named(new QLineEdit, "txtPath")),
      lblInstructions_(named(direction({}), "lblInstructions")),
      lblInstr2_(named(direction({}), "lblInstr2")),
      lblInstr3_(named(direction({}), "lblInstr3"))
{
    setObjectName(QStringLiteral("frmCrestwell"));
    setWindowTitle(CrestwellPresenter::Caption);

    auto* sports = new QButtonGroup(this);
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // The id is the position in Option1_, and it is what the presenter receives on a click: 0
        // for baseball, 1 for football.
        sports->addButton(Option1_[i], i);
        top->addWidget(Option1_[i]);
    }
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("Version:")));
    top->addWidget(lblVersion_);

    txtSql_->setReadOnly(true);
    txtSql_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Fixes the height at three text lines: a line spacing of 16 pixels gives 48. The scroll bar
    // reaches longer messages.
    txtSql_->setFixedHeight(txtSql_->fontMetrics().lineSpacing() * 3);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Status:")), 0, Qt::AlignTop);
    status->addWidget(txtSql_);

    auto* exports = new QHBoxLayout;
    exports->addWidget(cmdForMac_);
    exports->addWidget(cmdFgFiles_);
    auto* others = new QHBoxLayout;
    others->addWidget(cmdComm_);
    others->addWidget(cmdGridColumns_);
    // The one-time conversion and the players export are never shown.
    for (QPushButton* hidden : {cmdRun_, cmdExportPlayers_}) {
        // An explicit hide() still holds when the window is shown later; a button left alone would
        // appear with its parent. Adding it to the layout still gives it an owner.
        hidden->hide();
        others->addWidget(hidden);
    }

    auto* directions = new QGroupBox(QStringLiteral("Directions"));
    auto* directionsLayout = new QVBoxLayout(directions);
    directionsLayout->addWidget(
        direction(QStringLiteral("Make sure that you do a CLEAR DRAFT on the MAC (and PC) before starting")));

    // Installing this layout on the form makes the form the parent of the widgets placed in it,
    // directly or through nested layouts, so they are deleted with the form.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(inputFrame());
    layout->addWidget(outputFrame());
    layout->addLayout(exports);
    layout->addLayout(status);
    layout->addLayout(others);
    layout->addWidget(directions);
    layout->addWidget(stepsFrame());
    layout->addStretch();

    // idClicked and textEdited report user actions only. The setChecked and setText calls in
    // ShowState therefore do not come back to the presenter as new input.
    connect(sports, &QButtonGroup::idClicked, this, [this](int id) { presenter_.Option1_Click(id); });
    // Refreshes at once, so that whatever the presenter derives from the new name is on screen
    // while the user types.
    connect(txtDb_, &QLineEdit::textEdited, this, [this](const QString& text) {
        presenter_.txtDb_Change(text);
        ShowState();
    });
    connect(txtFilename_, &QLineEdit::textEdited, this,
            [this](const QString& text) { presenter_.txtFilename_Change(text); });
    connect(cmdForMac_, &QPushButton::clicked, this, [this] { presenter_.cmdForMac_Click(); });
    connect(cmdFgFiles_, &QPushButton::clicked, this, [this] { presenter_.cmdFgFiles_Click(); });
    connect(cmdComm_, &QPushButton::clicked, this, [this] { presenter_.cmdComm_Click(); });
    connect(cmdGridColumns_, &QPushButton::clicked, this, [this] { presenter_.cmdGridColumns_Click(); });
    connect(cmdRun_, &QPushButton::clicked, this, [this] { presenter_.cmdRun_Click(); });
    connect(cmdExportPlayers_, &QPushButton::clicked, this, [this] { presenter_.cmdExportPlayers_Click(); });

    // Runs once the widgets are placed and connected. The height is taken afterwards, so that
    // texts set during the load count in the size hint.
    presenter_.Form_Load();
    resize(720, sizeHint().height());
}

QWidget* frmCrestwell::inputFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Input"));
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Database:"), txtDb_);
    // Lets the user select and copy the path, although it is only a label.
    lblFullPath_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QStringLiteral("Input Filename:"), lblFullPath_);
    return frame;
}

QWidget* frmCrestwell::outputFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Output"));
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Output Filename:"), txtFilename_);
    return frame;
}

// Lists the steps in the order the user carries them out. The fixed sentences are written here;
// txtPath_ and the three lbl labels stay empty until ShowState fills them from the presenter.
QWidget* frmCrestwell::stepsFrame()
{
    auto* frame = new QGroupBox;
    auto* steps = new QVBoxLayout(frame);
    txtPath_->setReadOnly(true);
    steps->addWidget(direction(QStringLiteral("After Status is Completed, output the file to your Mac home folder area:")));
    steps->addWidget(txtPath_);
    steps->addWidget(direction(QStringLiteral("Then open Terminal.app (go to spotlight and type Terminal.app).  At the "
                                              "command prompt enter the following commands:")));
    steps->addWidget(lblInstructions_);
    steps->addWidget(direction(QStringLiteral("sqlite3 common.bin")));
    steps->addWidget(direction(QStringLiteral(".read schema.sql")));
    // CREATE INDEX reports this error for a table that does not exist. ExportProjectionsForMac
    // creates only its listed tables but writes the indexes of the whole database, so such errors
    // are expected.
    steps->addWidget(direction(QStringLiteral("Ignore approximately 25 errors of this type: \"SQL error near line 63370: "
                                              "no such table: main.UserOverrides\"")));
    steps->addWidget(direction(QStringLiteral("Hit Control-D to exit sqlite3 (you can close terminal if you want)")));
    steps->addWidget(lblInstr2_);
    steps->addWidget(lblInstr3_);
    return frame;
}

void frmCrestwell::ShowState()
{
    // The buttons form an exclusive group, where Qt ignores unchecking the checked one. Going from
    // baseball to football, the first call does nothing and the second checks football, which
    // clears baseball.
    Option1_[0]->setChecked(presenter_.BaseballChosen());
    Option1_[1]->setChecked(presenter_.FootballChosen());
    lblVersion_->setText(presenter_.Version());
    setTextIfChanged(txtDb_, presenter_.DatabaseName());
    lblFullPath_->setText(presenter_.InputPath());
    setTextIfChanged(txtFilename_, presenter_.OutputFile());
    // setPlainText resets the scroll position and the selection, so an unchanged status is left
    // alone.
    if (txtSql_->toPlainText() != presenter_.Status())
        txtSql_->setPlainText(presenter_.Status());
    txtPath_->setText(presenter_.OtherPlatformPath());
    lblInstructions_->setText(presenter_.Instructions());
    lblInstr2_->setText(presenter_.Instr2());
    lblInstr3_->setText(presenter_.Instr3());
}

void frmCrestwell::ProcessPendingEvents()
{
    // Lets the window repaint during work on the same thread. It also delivers waiting clicks and
    // keys, so the handlers above can run inside this call.
    QCoreApplication::processEvents();
}
