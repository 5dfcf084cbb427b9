#pragma once

// The keys of the detail area's pictures, as the notes table, the team codes and the grades name
// them: notes icons, grade pictures ("tpx-" and the grade) and team badges.
namespace DetailPictureKeys {

inline constexpr const char* notesIcons[] = {
    "chili",  "caution",  "cold",       "const5",   "danger",    "diamond",      "dropvalue", "fire",
    "fire2",  "fire3",    "fyi",        "idea",     "injury",    "injuryupdate", "magnify",   "preseason",
    "questions", "risevalue", "rockingchair", "rookie", "stats", "stats2",       "swiss",     "thumbdown",
    "thumbdown2", "thumbup", "trade",   "tradecheap", "treasure", "med30",       "med5",      "lt"};

inline constexpr const char* grades[] = {"a+", "a", "a-", "b+", "b", "b-", "c+", "c",
                                         "c-", "d+", "d", "d-", "f+", "f", "f-"};

inline constexpr const char* gradePrefix = "tpx-";

// The professional football teams' codes as the "TM" column holds them, in lower case.
inline constexpr const char* footballTeams[] = {
    "ari", "atl", "bal", "buf", "car", "chi", "cin", "cle", "dal", "den", "det", "gbp", "hou", "ind", "jac", "kcc",
    "lar", "mia", "min", "nep", "nos", "nyg", "nyj", "oak", "phi", "pit", "sdc", "sea", "sfo", "tbb", "ten", "was"};

}  // namespace DetailPictureKeys
