/*
 * Puts names together from three word lists and draws again until the result is new to this
 * object. The draws come from a generator shared with the caller, so a repeated attempt also
 * shifts everything drawn afterwards. Changing the length or order of a list therefore changes the
 * shipped data beyond the names.
 */
#include "data/generator/DemoNames.h"

#include <array>

namespace {

constexpr std::array firstNames{
    "Aldo", "Bram", "Cale", "Dorian", "Emmet", "Fenn", "Garrick", "Hollis", "Ivo", "Jasper",
    "Keaton", "Lonnie", "Marek", "Nash", "Orrin", "Pascal", "Quill", "Rafe", "Soren", "Tobin",
    "Ulric", "Vance", "Wendell", "Xavi", "Yates", "Zane", "Anders", "Beck", "Corbin", "Dax",
    "Elias", "Flint", "Gideon", "Hale", "Ignatius", "Jory", "Kellan", "Lyle", "Milo", "Nico",
    "Osric", "Percy", "Reuben", "Silas", "Thane", "Upton", "Vito", "Wystan", "Abner", "Boone",
};

constexpr std::array onsets{
    "Bar", "Cor", "Dell", "Fen", "Gar", "Hal", "Kess", "Lor", "Mar", "Nor", "Pell", "Quen",
    "Rav", "Sel", "Tor", "Vel", "Wes", "Yar", "Zel", "Brin", "Cald", "Dun", "Ember", "Frost",
};

constexpr std::array endings{
    "ington", "wick", "more", "ridge", "stead", "ford", "ley", "ton", "by", "holm", "worth",
    "dale", "ett", "ander", "ick", "ow", "ard", "en", "ston", "vale",
};

template <class List>
const char* pick(DemoRandom& random, const List& list)
{
    // The upper bound of between is inclusive, hence the minus 1; the list must not be empty.
    return list[size_t(random.between(0, int(list.size()) - 1))];
}

}  // namespace

DemoNames::Name DemoNames::Next()
{
    // The lists allow 50 x 24 x 20 = 24,000 combinations. One object must be asked for far fewer,
    // as the loop ends only on an unused name.
    for (;;) {
        // One draw per statement: the order of a call's arguments is the compiler's choice, and the
        // shipped names were drawn with the ending before the onset.
        const QString first = QString::fromUtf8(pick(random_, firstNames));
        const QString ending = QString::fromUtf8(pick(random_, endings));
        const QString onset = QString::fromUtf8(pick(random_, onsets));
        Name name{first, onset + ending};
        if (!used_.contains(name.listed())) {
            used_.insert(name.listed());
            return name;
        }
    }
}
