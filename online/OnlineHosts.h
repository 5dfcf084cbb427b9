#pragma once

#include <QString>

// The outside hosts the online services reach, as settings under "Program": base URLs with scheme
// and port, without a trailing "/".
namespace OnlineHosts {

QString RTSportsAddress();
// The video service whose embedded player shows the instructional videos.
QString VideoServiceAddress();
// The page where a Java runtime for the Yahoo link's companion can be had.
QString GetJavaPage();

}  // namespace OnlineHosts
