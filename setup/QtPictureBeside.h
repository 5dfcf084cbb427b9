#pragma once

class QHBoxLayout;
class QWidget;

// The edition's picture at the top left of a dialog, its frame beside it taking the width left.
QHBoxLayout* PictureBeside(QWidget* dialog, QWidget* frame);
