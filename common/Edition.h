#pragma once

#include <QString>

// The edition the running program was built as. Each program's main sets it once from its compile
// definitions, so that every library serves both editions; tests set it per case.
namespace Edition {

// The sport code "FB" or "BB" and the season year.
void Set(const QString& sportCode, int season);

const QString& SportCode();  // "FB" until set
int Season();                // 0 until set
QString SeasonText();        // "2016"
bool IsBaseball();           // the sport code is "BB"; every other code means football
// The edition's folder inside the product folder of the documents folder: "TolvernFootball 2016".
QString DataFolderName();
// The same for any sport code and season text, as the updater gets them on its command line.
QString DataFolderName(const QString& sportCode, const QString& season);

}  // namespace Edition
