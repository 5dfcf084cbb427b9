#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One entry of the player menu. Its kind says what choosing it does, so a fantasy team's id (the
// command id of a draft entry) is never taken for one of the fixed command ids.
struct PlayerMenuEntry {
    enum class Type { Button = 1, SubMenu = 2, Label = 8 };
    enum class Kind { None, Revert, RenameTeam, Locate, Undraft, Move, QuickDraft, Flag, Draft };

    Type type = Type::Button;
    Kind kind = Kind::None;
    int32_t id = 0;
    QString caption;    // "&" marks the access key
    QString parameter;  // a player id, or a draft or move choice
    bool beginGroup = false;
    bool checked = false;
    QString description;  // a second line under the caption
    std::vector<PlayerMenuEntry> entries;
};

using PlayerMenu = std::vector<PlayerMenuEntry>;
