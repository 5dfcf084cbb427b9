#pragma once

#include <QString>

// The date of the delivered data, from the league database.
class DatabaseSettings {
public:
    // "mm/dd/yyyy", or "Not set" when the league database holds no date.
    QString GetDatbaseDate() const;
};

extern DatabaseSettings gDatabaseSettings;
