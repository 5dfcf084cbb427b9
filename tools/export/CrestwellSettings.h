#pragma once

#include <QString>

// The export tool's settings: application "Crestwell", section "settings" of the per-user store.
namespace CrestwellSettings {

QString OutputFile();  // "schema.sql" until stored
void SaveOutputFile(const QString& path);
// The stored sport options, "True", "False" or a number; Baseball until stored.
bool Baseball();
bool Football();
void SaveSport(bool baseball, bool football);

// The values the directions name: the other edition's data folder (it holds "baseball",
// "Baseball" and the season 2014, which the directions adapt), the two editions' data-file hosts
// and the maker's site.
QString OtherPlatformPath();
QString FootballHost();
QString BaseballHost();
QString SiteName();

}  // namespace CrestwellSettings
