/*
 * Picks one of two constant site records by the edition's sport code and builds the site's
 * address, name and caption from it. The three globals stay empty until SetEditionConstants runs;
 * EditionCaption reads none of them.
 */
#include "common/EditionSite.h"

#include "common/Edition.h"
#include "common/ProgramSettings.h"
#include "platform/runtime/DateTime.h"

QString gSitePath;
QString gSiteName;
QString gEditionCaption;

namespace Calculations {

namespace {

struct EditionSite {
    // Appended directly to the site address, so it brings its own leading slash.
    const char* sitePath;
    const char* siteName;
    const char* displayName;
};

constexpr EditionSite kFootballSite{"/fbsite/", "tolvernfootball.com", "TolvernFootball.com"};
constexpr EditionSite kBaseballSite{"/bbsite/", "tolvernbaseball.com", "TolvernBaseball.com"};

}  // namespace

void SetEditionConstants(const QString&)
{
    const EditionSite& site = Edition::SportCode() == u"FB" ? kFootballSite : kBaseballSite;
    gSitePath = ProgramSettings::SiteAddress() + QLatin1String(site.sitePath);
    gSiteName = QLatin1String(site.siteName);
    gEditionCaption = EditionCaption();
}

QString EditionCaption()
{
    const EditionSite& site = Edition::SportCode() == u"FB" ? kFootballSite : kBaseballSite;
    // The season the program and its data are for, not the calendar's year.
    const int year = Edition::Season() > 0 ? Edition::Season() : rt::Year(rt::Today());
    return QLatin1String(site.displayName) + QStringLiteral(" Quorvantel ") + QString::number(year);
}

}  // namespace Calculations
