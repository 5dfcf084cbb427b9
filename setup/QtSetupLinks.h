#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QGroupBox;
class QWidget;

// A text of a setup window's menu page; each link's target names the window member it runs.
struct MenuLink {
    const char* label;
    const char* html;
};

// A captioned frame of link texts in Verdana 11, wrapped; a click on a link runs its member.
QGroupBox* LinkFrame(const QString& caption, std::initializer_list<MenuLink> links,
                     const std::function<void(const QString& member)>& run, QWidget* parent);
