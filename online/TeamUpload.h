#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class HttpFilePresenter;

// The web update window's team upload: the roster of the user's own team goes to the maker's site
// with his account, and the site answers with the team number it gave the team and a message.
class TeamUpload {
public:
    explicit TeamUpload(HttpFilePresenter& window);

    void cmdUploadMyTeam_Click();

    // The reply read: the team number and message of "number;message;...", or nothing when the
    // site refused (one piece, or a first piece that is not a 16-bit whole number).
    struct Accepted {
        int16_t teamNumber;
        QString message;
    };
    static std::optional<Accepted> ReadReply(const QString& reply);

private:
    void failureReport();

    HttpFilePresenter& window_;
};
