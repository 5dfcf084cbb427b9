#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// What the data-updates view asks the maker's site for: the edition's updates page for the date of
// the player database in use, with the user's account of the site as an HTTP Basic authorization.
struct ViewUpdatesRequest {
    QUrl url;
    // The Authorization header's value: "Basic " and the Base64 text of user + ":" + password +
    // "." as one line. It carries the password: never shown or logged.
    QByteArray authorization;

    // The database date is "mm/dd/yyyy" (query value "yyyymmdd") or anything else, such as
    // "Not set", which gives an empty query value.
    static ViewUpdatesRequest Make(const QString& siteAddress, const QString& databaseDate, const QString& user,
                                   const QString& password);
    // The site address and the account from the settings, the date from the league database.
    static ViewUpdatesRequest Current();
};
