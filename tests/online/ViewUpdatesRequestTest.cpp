/*
 * Compares the address and the authorization header made for the updates page, case by case, for
 * different editions, dates and accounts. The edition picks the site folder, and the date is
 * turned from month, day and year into year, month and day without separators.
 */
#include "online/ViewUpdatesRequest.h"

#include "league/EditionFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewUpdatesRequestTest, PageAndAuthorizationOfTheAccount)
{
    // With the colon and the closing full stop, the two texts of 40 letters make 82 bytes, which
    // become 112 characters of Base64.
    const QString longUser(40, u'u');
    const QString longPassword(40, u'p');
    // 05/25/2016 becomes 20160525. The header encodes the user, a colon, the password and a full
    // stop, so an empty account still yields the two characters ":." and with them "Oi4=".
    const struct {
        const char* sport;
        const char* date;
        QString user;
        QString password;
        const char* url;
        QByteArray authorization;
    } cases[] = {
        {"FB", "05/25/2016", "", "", "http://127.0.0.1:81/fbsite/dbupdates/updates.php?updatedate=20160525",
         "Basic Oi4="},
        {"BB", "12/31/2015", "user", "pass", "http://127.0.0.1:81/bbsite/dbupdates/updates.php?updatedate=20151231",
         "Basic dXNlcjpwYXNzLg=="},
        // No date in the database: the page is asked for all the same.
        {"FB", "Not set", "user", "pass", "http://127.0.0.1:81/fbsite/dbupdates/updates.php?updatedate=",
         "Basic dXNlcjpwYXNzLg=="},
        // The account's text goes as Latin-1 bytes.
        {"FB", "01/02/2017", QString::fromUtf8("José"), "p",
         "http://127.0.0.1:81/fbsite/dbupdates/updates.php?updatedate=20170102", "Basic Sm9z6TpwLg=="},
        // Longer than one of the codec's lines: still one line.
        {"FB", "05/25/2016", longUser, longPassword,
         "http://127.0.0.1:81/fbsite/dbupdates/updates.php?updatedate=20160525",
         "Basic " + (longUser + ':' + longPassword + '.').toLatin1().toBase64()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sport) + " " + c.date + " " + c.user.toStdString());
        // The edition has to be set before the request is made, as Make takes no edition of its
        // own.
        EditionScope edition(c.sport);
        const ViewUpdatesRequest request = ViewUpdatesRequest::Make("http://127.0.0.1:81", c.date, c.user, c.password);
        EXPECT_EQ(request.url.toString(), c.url);
        EXPECT_EQ(request.authorization, c.authorization);
    }
}

}  // namespace
