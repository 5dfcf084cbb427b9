#pragma once

#include "platform/database/Database.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The league database's table of templates: one row per setting, one column per template, and
// the columns of the automatic auction splits.
namespace LeagueTemplates {

// The template columns, in table order: every column but the key, description and automatic
// columns and the four template-copy columns.
QStringList TemplateNames(const db::DatabaseRef& database);
// The settings of one column by lower-case setting name; an empty value reads as empty text. A
// name that is not a column of the table gives no settings. Given lower-case setting names, only
// those settings.
QHash<QString, QString> Read(const db::DatabaseRef& database, const QString& column, const QStringList& names = {});

}  // namespace LeagueTemplates
