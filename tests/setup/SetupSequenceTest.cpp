/*
 * Drives the football and baseball setups through seeded random sequences of user gestures and
 * compares the texts they show or the rows they store. Each edition's test fills two catalogues of
 * closures, undoable pairs and one-way changes, labelled with Kind bits that decide which gestures
 * may stand between the halves of a pair. Sequences draws from the catalogues and runs the
 * closures on the window the fixture has open. Runs without a save are compared through screenOf,
 * runs with one through the stored league. The catalogues have to be complete before the keeper
 * check reads them, and are moved into Sequences last.
 */
#include "platform/runtime/Convert.h"
#include "setup/SetupGestureFixture.h"
#include "setup/ScoringBoxes.h"
#include "setup/SetupNumbers.h"

#include <algorithm>
#include <random>
#include <sstream>

// Random sequences of the setup's gestures on the demo league with typed budgets, a traded pick, a
// keeper with his price and a player on the board. Three properties of the setup follow from its
// state being the stored league plus the user's own edits:
//  (a) gestures that each come back where they started, interleaved, leave the pages as loaded and
//      ask no reset;
//  (b) such a pair put anywhere into a sequence of real changes changes nothing of what the
//      sequence leaves to save, nor whether the draft is reset, nor the keeper wording;
//  (c) a save between two parts of a sequence stores what the sequence stores in one visit.
// A pair never straddles a gesture of a control it depends on (a Dollars Allowed typed back
// across a change of the draft style is a real change of its own); related pairs nest.

namespace {

using SetupNumbers::numberOf;

// The kinds of control a gesture changes.
enum Kind : uint32_t {
    // Each kind is one bit, so a gesture that touches several controls carries their union and the
    // tests for a relation are plain masks.
    Money = 1u << 0,
    Budget = 1u << 1,
    Popup = 1u << 2,
    Order = 1u << 3,
    TeamCount = 1u << 4,
    Start = 1u << 5,
    Style = 1u << 6,
    System = 1u << 7,
    Advanced = 1u << 8,
    Display = 1u << 9,
    Weight = 1u << 10,
    Frame = 1u << 11,
    Arrow = 1u << 12,
    MaxDollars = 1u << 13,
    TeamName = 1u << 14,
    Copy = 1u << 15,
    ReceivingCopy = 1u << 16,
    MinBid = 1u << 17,
    Flex = 1u << 18,
    ScoreBox = 1u << 19,
    Eligibility = 1u << 20,
    PlayersIncluded = 1u << 21,
    Excluded = 1u << 22,
    Goal = 1u << 23,
    // A keeper chosen without his price.
    Keeper = 1u << 24,
    // All bits set relates a template to every pair, so no pair in property (b) has its halves on
    // either side of one. The keeper check compares with this value to leave templates out.
    Template = ~0u,
};

// The kinds whose change decides what a control of the kind shows.
uint32_t governors(uint32_t kind)
{
    // The switch matches a single bit only. A union such as Order | Keeper would fall to the
    // default and seem ungoverned, so unions go through governorsOf.
    switch (kind) {
    case Money: return Style;
    case Budget: return Style | Money;
    case Popup: return Style;
    case Order: return TeamCount | Start | Style;
    case Display: return Style | System;
    case Weight: return System | Advanced;
    case Arrow: return Frame | Start;
    // Switched to manual, the split keeps what autocalc showed for the Starts of the moment.
    case Frame: return Start;
    case MaxDollars: return Frame;
    case Goal: return System;
    case TeamName: return TeamCount;
    default: return 0;
    }
}

// A gesture of several kinds is governed by what governs any of them.
uint32_t governorsOf(uint32_t kinds)
{
    uint32_t of = 0;
    // The unsigned shift drops the bit after the thirty-second round and leaves 0, which ends the
    // loop. Bits that no kind uses add nothing, since governors gives 0 for them.
    for (uint32_t kind = 1; kind != 0; kind <<= 1)
        if ((kinds & kind) != 0)
            of |= governors(kind);
    return of;
}

bool related(uint32_t a, uint32_t b)
{
    // The relation is symmetric but reaches one step only. Money and Style are related because
    // Style governs Money; MaxDollars and Start are not, although Frame governs the first and
    // Start governs Frame. A dependency that has to hold across two steps must be listed in
    // governors itself.
    return (a & b) != 0 || (governorsOf(a) & b) != 0 || (governorsOf(b) & a) != 0;
}

// A gesture that can be undone: its first half runs and gives the second, which brings the control
// back to what it showed; an empty second half when the gesture cannot be made now (a hidden
// column, an order that is to be dealt afresh).
struct Pair {
    // Printed in the steps of a failure, so it should tell the gesture apart from the others in
    // the catalogue.
    const char* what;
    uint32_t kind;
    // The value to put back is read when this runs, not when the catalogue is built, so a pair
    // works from whatever state the gestures before it have left.
    std::function<std::function<void()>()> there;
};

// A real change; false when it cannot be made now.
struct RealChange {
    const char* what;
    uint32_t kind;
    // The result is compared between two runs of one sequence; a run in which a change became
    // possible or impossible is not compared further.
    std::function<bool()> run;
};

// A text as the save reads it: a number as its value, a tick as -1 or 0.
QString normal(const QString& text)
{
    // Ticks are handled before numbers, so a cell that shows True and one that shows -1 give the
    // same text.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("-1");
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    // Numbers are written out again in one form, so two spellings of a value do not count as a
    // difference. Text that is no number is compared as it stands, letter case included.
    const auto number = numberOf(text);
    return number ? rt::NumberText(*number) : text;
}

void addGrid(QStringList& screen, const char* name, const grid::GridModel& grid)
{
    // Row 0, the headings, is taken too, so a changed heading or a column more or less also shows
    // as a difference. The grid's name in front of each row tells in a failure which grid differs.
    for (int row = 0; row < grid.Rows(); ++row) {
        QStringList cells{QLatin1String(name)};
        for (int col = 0; col < grid.Cols(); ++col)
            cells << normal(grid.DisplayText(row, col));
        screen << cells.join(QLatin1Char('|'));
    }
}

// What both editions' pages show that a save writes, and what the save decides on.
template <class Presenter>
void addShared(QStringList& screen, Presenter& setup)
{
    // Both presenters have these members under the same names, which is all the template relies
    // on. Start and maximum of a position share one line, so a difference names the position by
    // its tag.
    for (int i = 0; i < setup.PositionCount(); ++i)
        screen << setup.positions[size_t(i)].start.tag + QLatin1Char('=') + normal(setup.positions[size_t(i)].start.text) +
                      QLatin1Char('/') + normal(setup.positions[size_t(i)].max.text);
    for (const SetupBox* box : {&setup.txtTeamCount, &setup.txtDollarsAllowed, &setup.txtMinBidValue})
        screen << normal(box->text);
    for (int i = 0; i < ProgramSettingsPage::OptionCount; ++i)
        screen << QStringLiteral("option %1=%2").arg(i).arg(setup.settings.value(ProgramSettingsPage::Option(i)));
    screen << setup.places[0] + setup.places[1] + setup.places[2];
    addGrid(screen, "team", setup.teamSelector().fgFantasyTeams());
    addGrid(screen, "pick", setup.draftOrder().fgDraftOrder());
    // The screen holds the decision about the reset and the keeper wording beside the values. A
    // sequence that brings each value back but still asks for a reset therefore fails.
    screen << QStringLiteral("reset=%1 keepers lost=%2").arg(setup.DirtyRequiresReset()).arg(setup.draftOrder().KeepersLost());
    // This is read from the stored settings and not from the presenter, so a popup choice that was
    // written and not taken back is seen as well.
    screen << QStringLiteral("popup stored=") +
                  Settings().GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("PopupCost"));
}

QStringList screenOf(SetupPresenter& setup)
{
    QStringList screen;
    addShared(screen, setup);
    for (int i = 0; i < ScoringBoxCount; ++i)
        screen << setup.txtParameter[size_t(i)].tag + QLatin1Char('=') + normal(setup.ParameterText(i));
    for (int n = 0; n < SetupPresenter::RangeGridCount; ++n)
        addGrid(screen, "range", setup.RangeGridShown(n).fg());
    screen << setup.flexDefinition[0] + setup.flexDefinition[1] + setup.flexDefinition[2];
    screen << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                  .arg(setup.manualBudgetAllocation)
                  .arg(setup.manualDollarAllocation)
                  .arg(setup.chkUseRushingRB)
                  .arg(setup.chkUseReceivingWR)
                  .arg(setup.chkSpecialTeams)
                  .arg(setup.chkCombination)
                  .arg(setup.chkAutoInflation)
                  .arg(setup.chkExcludeWeek17)
                  .arg(setup.sliderInflation);
    screen << setup.btnDraftType + setup.btnAdpType + setup.rankDisplayOption + setup.cheatsheetDisplayOption +
                  QString::number(setup.sliderEAV);
    return screen;
}

// Unlike the football overload, this one moves the window to another page. It is called only when
// a sequence has run to its end, and a new window is opened before the next one.
QStringList screenOf(BBSetupPresenter& setup)
{
    // The goals as their page shows them now.
    setup.ShowPage(6);
    QStringList screen;
    addShared(screen, setup);
    screen << normal(setup.txtPositionElig.text);
    screen << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                  .arg(setup.fantasySelected)
                  .arg(setup.chkAdvanced)
                  .arg(setup.sliderHittingSplit)
                  .arg(setup.sliderPitchingSplit)
                  .arg(setup.sliderInflation)
                  .arg(setup.chkAutoInflation)
                  .arg(setup.chkUseFp)
                  .arg(setup.sliderEAV)
                  .arg(setup.cmbLeague);
    screen << setup.btnDraftType.caption + setup.btnAdpType.caption + setup.cheatsheetDisplayOption.caption +
                  setup.rankDisplayOption.caption;
    addGrid(screen, "score", setup.fg());
    addGrid(screen, "exclude", setup.fgExclude());
    addGrid(screen, "batting goal", setup.goalsCtl1().fg());
    addGrid(screen, "pitching goal", setup.goalsCtl2().fg());
    return screen;
}

std::string lines(const QStringList& steps)
{
    return steps.join(QStringLiteral("\n  ")).toStdString();
}

// The properties driven over one edition's catalogue.
template <class Test>
class Sequences {
public:
    // The closures hold references to the fixture, so the fixture has to outlive this object; the
    // two catalogues are owned here.
    Sequences(Test& test, std::vector<Pair> pairs, std::vector<RealChange> changes)
        : test_(test), pairs_(std::move(pairs)), changes_(std::move(changes))
    {
    }

    // (a) k pairs interleaved, related ones nested.
    void CancellingPairsStoreNothing(int sequences)
    {
        fresh();
        // One picture of the untouched window serves for all sequences. That works because nothing
        // in this property saves, so each new window loads the same league.
        const QStringList loaded = screenOf(*test_.setup);
        for (int n = 0; n < sequences; ++n) {
            // The seed is the sequence number plus one and is printed on failure, so a failing
            // sequence can be run again alone. The order also depends on std::shuffle, whose use
            // of the generator is left to the standard library, so a seed names the same sequence
            // only with the same library.
            const unsigned seed = unsigned(n) + 1;
            std::mt19937 random(seed);
            // The remainder is 0 to 2, so one to three pairs are interleaved.
            const std::vector<Event> events = interleave(random, 1 + int(random() % 3));
            fresh();
            QStringList steps;
            runEvents(events, steps);
            const QStringList after = screenOf(*test_.setup);
            if (after != loaded) {
                ADD_FAILURE() << "seed " << seed << ":\n  " << lines(steps) << "\nchanged:\n" << differences(loaded, after);
                // The first failing sequence ends the property, since later seeds would mostly
                // repeat the same difference in the output.
                return;
            }
        }
    }

    // (b) a pair put into a sequence of real changes.
    void APairInsertedChangesNothing(int sequences)
    {
        for (int n = 0; n < sequences; ++n) {
            const unsigned seed = unsigned(n) + 1;
            std::mt19937 random(seed);
            const std::vector<size_t> changes = drawChanges(random);
            const size_t pair = random() % pairs_.size();
            // The pair's halves go before the change of their index; a related change never
            // stands between them.
            size_t first = random() % (changes.size() + 1);
            // The second half falls anywhere from the first up to the end. With three changes and
            // first at 1 the remainder is 0 to 2, so second is 1, 2 or 3, and 3 means after the
            // last change.
            size_t second = first + random() % (changes.size() + 1 - first);
            for (size_t c = first; c < second; ++c)
                if (related(pairs_[pair].kind, changes_[changes[c]].kind)) {
                    // The changes from first up to but not including second run between the
                    // halves. When one of them is related to the pair, the second half is pulled
                    // back to the first, and the gesture is undone before that change runs.
                    second = first;
                    break;
                }
            fresh();
            QStringList plain;
            // The same changes run without the pair give the result to compare with, so the
            // property holds no expected values of its own.
            const std::vector<bool> made = runChanges(changes, plain, [](size_t) {});
            const QStringList alone = screenOf(*test_.setup);
            fresh();
            QStringList steps;
            std::function<void()> back;
            // When first and second are equal both conditions hold in one call, so the order of
            // the two blocks matters: the gesture has to be made before it can be undone.
            auto pairAt = [&](size_t c) {
                if (c == first) {
                    back = pairs_[pair].there();
                    steps << QStringLiteral("there: ") + QLatin1String(pairs_[pair].what);
                }
                if (c == second) {
                    // An empty function means that the gesture could not be made, and calling an
                    // empty std::function throws.
                    if (back)
                        back();
                    steps << QStringLiteral("back: ") + QLatin1String(pairs_[pair].what);
                }
            };
            const std::vector<bool> madeWith = runChanges(changes, steps, pairAt);
            // runChanges calls pairAt only in front of a change, so the place after the last one
            // needs this call. Without it a pair with second at the end would stay half done.
            pairAt(changes.size());
            // If the pair decided whether some change could be made, the two runs did different
            // things and their screens say nothing about each other. The seed is passed over and
            // not reported.
            if (madeWith != made)
                continue;
            const QStringList with = screenOf(*test_.setup);
            if (with != alone) {
                ADD_FAILURE() << "seed " << seed << ":\n  " << lines(steps) << "\ndiffers from:\n  " << lines(plain)
                              << "\nchanged:\n" << differences(alone, with);
                return;
            }
        }
    }

    // (c) a save inside the sequence. Ratios of the maximum dollars pass through the two-decimal
    // display at each load, so they are compared as the dollars they show.
    void ASaveBetweenStoresWhatOneVisitStores(int sequences)
    {
        for (int n = 0; n < sequences; ++n) {
            const unsigned seed = unsigned(n) + 1;
            std::mt19937 random(seed);
            const std::vector<size_t> changes = drawChanges(random);
            // A split of 0 saves before the first change. A split equal to the number of changes
            // is not met in the loop below, so that second run has only its final save, like the
            // first.
            const size_t split = random() % (changes.size() + 1);
            if (orderedOtherwiseAcrossVisits(changes, split))
                continue;
            // Both runs end in a save, so each starts its case anew. A new window alone, as fresh
            // opens, would load what the run before had stored.
            test_.startCase();
            QStringList steps;
            const std::vector<bool> made = runChanges(changes, steps, [](size_t) {});
            // A refused save has already been reported by finish, so the seed only has to be left
            // here.
            if (!finish(steps))
                continue;
            const QStringList oneVisit = comparable(storedLeague());

            test_.startCase();
            QStringList twoVisits;
            std::vector<bool> madeTwice;
            for (size_t c = 0; c < changes.size(); ++c) {
                if (c == split) {
                    // Leaving the loop here keeps madeTwice shorter than made, so the comparison
                    // below drops the seed and does not save again.
                    if (!finish(twoVisits))
                        break;
                    // The second visit has to load what was just stored. Going on in the same
                    // window would keep its edits in memory and test no load at all.
                    test_.openSetup();
                    twoVisits << QStringLiteral("save");
                }
                madeTwice.push_back(changes_[changes[c]].run());
                twoVisits << QLatin1String(changes_[changes[c]].what);
            }
            // The comparison comes first, so a second run that went another way is dropped before
            // its final save.
            if (madeTwice != made || !finish(twoVisits))
                continue;
            const QStringList after = comparable(storedLeague());
            if (after != oneVisit) {
                ADD_FAILURE() << "seed " << seed << ":\n  " << lines(twoVisits) << "\nchanged:\n" << differences(oneVisit, after);
                return;
            }
        }
    }

private:
    // One half of a pair, named by the pair's index in pairs_; second is false for the gesture and
    // true for its undoing.
    struct Event {
        size_t pair;
        bool second;
    };

    // A new window on the league as loaded, with the setting other windows change set back.
    void fresh()
    {
        // The popup choice is stored outside the league, where addShared reads it, so opening the
        // setup again would not put it back.
        test_.popupOff();
        test_.openSetup();
        test_.league.messages.shown.clear();
    }

    bool finish(const QStringList& steps)
    {
        // The answer is given before the click because the prompt, if one comes, is shown while
        // cmdOk_Click runs.
        test_.league.messages.answer(SetupMessage::Yes);
        const bool saved = test_.setup->cmdOk_Click();
        // EXPECT records the failure and lets the code go on, so the result can be returned and
        // the caller can move to its next seed.
        EXPECT_TRUE(saved) << lines(steps) << "\n" << lines(test_.league.messages.prompts());
        return saved;
    }

    // Where the setup orders otherwise across visits:
    //  - a football league stored as no auction shows the fixed money at its next load, so money
    //    changed after such a save differs;
    //  - an order saved dealt afresh has lost its trades and keepers, which no later shape brings
    //    back;
    //  - a split frame switched back before anything changed in its mode shows again what it
    //    showed before the switch, which a save between has replaced;
    //  - a keeper without his price is bought, at least at the Min Bid Value, by the save that
    //    resets the draft, and a later save that keeps the draft keeps his price;
    //  - a baseball display choice that a system or style gave by default is the league's once
    //    saved, and stays where a later system or style offers it.
    bool orderedOtherwiseAcrossVisits(const std::vector<size_t>& changes, size_t split) const
    {
        // Changes of the number of teams and of the style count alike here, so a sequence is
        // skipped even when the two sides hold different ones, such as ten teams before the save
        // and Serpentine after it.
        const uint32_t shape = TeamCount | Style;
        uint32_t before = 0;
        uint32_t after = 0;
        // The kinds on each side of the save are gathered into one mask. In football, Straight and
        // then Dollars Allowed 250 with split 1 gives Style before and Money after, and the
        // sequence is skipped; with split 0 or 2 one mask is empty and it runs.
        for (size_t c = 0; c < changes.size(); ++c)
            (c < split ? before : after) |= changes_[changes[c]].kind;
        const bool fixedAtLoad = !Edition::IsBaseball() && (before & Style) && (after & (Money | Budget));
        // Style and System are what governs Display, so two changes of either, one on each side of
        // the save, are enough to skip the sequence, whether or not the display itself was chosen.
        const bool displayStored = Edition::IsBaseball() && (before & governors(Display)) && (after & governors(Display));
        // The keeper rule looks one way only: a Min Bid Value changed before the save and a keeper
        // chosen after it are still compared.
        return fixedAtLoad || displayStored || ((before & shape) && (after & shape)) || ((before & Frame) && (after & Frame)) ||
               ((before & Keeper) && (after & MinBid));
    }

    // The list is taken by value because the rows are removed in place. The dollars shown for the
    // ratios stay in the other rows and are still compared.
    static QStringList comparable(QStringList rows)
    {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QString& row) { return row.contains(QLatin1String("Ratio|")); }),
                   rows.end());
        return rows;
    }

    std::vector<Event> interleave(std::mt19937& random, int count)
    {
        std::vector<size_t> chosen;
        // The pairs have to be distinct, since an event is found later by its pair alone. The loop
        // needs a catalogue of at least count pairs to end.
        while (int(chosen.size()) < count) {
            const size_t pair = random() % pairs_.size();
            if (std::find(chosen.begin(), chosen.end(), pair) == chosen.end())
                chosen.push_back(pair);
        }
        // A shuffle in which related pairs cross is thrown away and drawn again. The loop can end
        // because some order fits any choice, for instance each pair's halves side by side.
        for (;;) {
            std::vector<Event> events;
            for (size_t pair : chosen)
                events.insert(events.end(), {{pair, false}, {pair, true}});
            std::shuffle(events.begin(), events.end(), random);
            // Each pair's first half before its second.
            for (size_t pair : chosen) {
                // The shuffle decides only which places a pair gets; the flags are then set anew
                // by position. If pairs 4 and 9 are shuffled to 9 back, 4 back, 9 there, 4 there,
                // the result is 9 there, 4 there, 9 back, 4 back.
                auto firstAt = std::find_if(events.begin(), events.end(), [&](const Event& e) { return e.pair == pair; });
                firstAt->second = false;
                std::find_if(firstAt + 1, events.end(), [&](const Event& e) { return e.pair == pair; })->second = true;
            }
            if (nested(events))
                return events;
        }
    }

    // Two related pairs never cross: one lies inside the other or apart from it.
    bool nested(const std::vector<Event>& events) const
    {
        // Gives the position of one half of a pair. Both halves of each chosen pair are among the
        // events, so the search finds one.
        auto at = [&](size_t pair, bool second) {
            return std::find_if(events.begin(), events.end(), [&](const Event& e) { return e.pair == pair && e.second == second; }) -
                   events.begin();
        };
        for (const Event& a : events)
            for (const Event& b : events) {
                // Only first halves are looked at, so each two pairs meet once in each order, and
                // the test below need only ask whether a opens before b.
                if (a.second || b.second || a.pair == b.pair || !related(pairs_[a.pair].kind, pairs_[b.pair].kind))
                    continue;
                const auto a1 = at(a.pair, false), a2 = at(a.pair, true), b1 = at(b.pair, false), b2 = at(b.pair, true);
                // Positions 0 and 2 for a with 1 and 3 for b cross and are refused. Positions 0
                // and 3 with 1 and 2 put b inside a and are accepted, as are 0 and 1 with 2 and 3.
                if (a1 < b1 && b1 < a2 && a2 < b2)
                    return false;
            }
        return true;
    }

    void runEvents(const std::vector<Event>& events, QStringList& steps)
    {
        // The undoing closures wait here under their pair's index, because other pairs may open
        // and close in between.
        std::map<size_t, std::function<void()>> backs;
        for (const Event& event : events) {
            const Pair& pair = pairs_[event.pair];
            if (!event.second) {
                // The closure is stored even when it is empty, so the second half finds out below
                // that there is nothing to undo.
                backs[event.pair] = pair.there();
                steps << QStringLiteral("there: ") + QLatin1String(pair.what) + (backs[event.pair] ? QString() : QStringLiteral(" (not made)"));
            } else {
                if (backs[event.pair])
                    backs[event.pair]();
                steps << QStringLiteral("back: ") + QLatin1String(pair.what);
            }
        }
    }

    std::vector<size_t> drawChanges(std::mt19937& random) const
    {
        // One to three changes are drawn, and the same one may come twice, so Add Team can run two
        // times in a row.
        std::vector<size_t> changes(1 + random() % 3);
        for (size_t& change : changes)
            change = random() % changes_.size();
        return changes;
    }

    std::vector<bool> runChanges(const std::vector<size_t>& changes, QStringList& steps, const std::function<void(size_t)>& before)
    {
        std::vector<bool> made;
        // The caller's function runs before each change and gets its index; that is how property
        // (b) places the halves of its pair. It is not called after the last change.
        for (size_t c = 0; c < changes.size(); ++c) {
            before(c);
            // A change that cannot be made is recorded and does not end the sequence; the changes
            // after it still run.
            made.push_back(changes_[changes[c]].run());
            steps << QLatin1String(changes_[changes[c]].what) + (made.back() ? QString() : QStringLiteral(" (not made)"));
        }
        return made;
    }

    Test& test_;
    std::vector<Pair> pairs_;
    std::vector<RealChange> changes_;
};

// A value typed into a box and the value before typed back.
Pair typed(const char* what, uint32_t kind, std::function<QString()> shown, std::function<void(const QString&)> type,
           QString value)
{
    // The closures are kept in the catalogue and run after this function has returned, so shown,
    // type and value are captured by copy.
    return {what, kind, [shown, type, value]() -> std::function<void()> {
                const QString before = shown();
                // When the box already shows the value, a digit is appended so that something
                // changes: with 150 in the box, 1501 is typed. Otherwise both halves would type
                // the same text and the pair would test nothing.
                type(before == value ? value + QStringLiteral("1") : value);
                return [type, before] { type(before); };
            }};
}

// The pairs and changes both editions share.
template <class Test>
void addSharedCatalogue(Test& t, std::vector<Pair>& pairs, std::vector<RealChange>& changes)
{
    // This is a reference to the fixture's own pointer, not a copy of it. The closures run long
    // after the catalogue is built, and through the reference they reach the window that is open
    // at that time.
    auto& s = t.setup;
    pairs.push_back(typed("Dollars Allowed", Money, [&] { return s->txtDollarsAllowed.text; },
                          [&](const QString& v) { s->txtDollarsAllowed_Change(v); }, QStringLiteral("150")));
    pairs.push_back(typed("Min Bid Value", MinBid, [&] { return s->txtMinBidValue.text; },
                          [&](const QString& v) {
                              // Each typing is followed by the validation of the box, as when the
                              // user leaves it; the Dollars Allowed pair above stops at the change
                              // of the text.
                              s->txtMinBidValue_Change(v);
                              s->txtMinBidValue_Validate();
                          },
                          QStringLiteral("3")));
    pairs.push_back(typed("# Teams", TeamCount, [&] { return s->txtTeamCount.text; },
                          [&](const QString& v) { t.typeTeamCount(v); }, QStringLiteral("10")));
    pairs.push_back({"Add Team and Remove Team", TeamCount, [&]() -> std::function<void()> {
                         if (!s->teamSelector().AddEnabled())
                             return {};
                         s->teamSelector().cmdAddTeam_Click();
                         return [&] { s->teamSelector().cmdRemoveTeam_Click(); };
                     }});
    // The team grid is compared cell by cell, so the team that Add Team brings back has to show
    // the same name and the same values as the one removed.
    pairs.push_back({"Remove Team and Add Team", TeamCount, [&]() -> std::function<void()> {
                         s->teamSelector().cmdRemoveTeam_Click();
                         return [&] { s->teamSelector().cmdAddTeam_Click(); };
                     }});
    pairs.push_back({"pick 2 traded and traded back", Order, [&]() -> std::function<void()> {
                         const grid::GridModel& teams = s->teamSelector().fgFantasyTeams();
                         const QString team = s->draftOrder().fgDraftOrder().TextMatrix(2, DraftOrderPresenter::colTeam);
                         // The pick shows its team by name, while tradePick takes the team's row.
                         // Row 0 holds the headings, so 0 can stand for a team not found, and the
                         // gesture is then not made.
                         int before = 0;
                         for (int row = 1; row < teams.Rows(); ++row)
                             if (teams.TextMatrix(row, TeamSelectorPresenter::colName) == team)
                                 before = row;
                         if (s->draftOrder().OrderPending() || before == 0)
                             return {};
                         // The pick has to go to another team than its own: team 5, or team 6 when
                         // it is team 5's already.
                         t.tradePick(2, before == 5 ? 6 : 5);
                         return [&t, before] { t.tradePick(2, before); };
                     }});
    pairs.push_back({"the keeper cleared and chosen again", Order, [&]() -> std::function<void()> {
                         const grid::GridModel& order = s->draftOrder().fgDraftOrder();
                         if (s->draftOrder().OrderPending() || order.TextMatrix(5, DraftOrderPresenter::colKeeper).trimmed().isEmpty())
                             return {};
                         // A player of 0 clears the pick. The whole row of the pick is compared
                         // afterwards, so what stood beside the keeper, such as his price, has to
                         // come back with him.
                         t.chooseKeeper(5, 0);
                         return [&] { t.chooseKeeper(5, t.keeper); };
                     }});
    pairs.push_back({"team 1's budget typed and typed back", Budget, [&]() -> std::function<void()> {
                         // Some settings hide the budget column, and then there is no cell to type
                         // into.
                         if (!s->teamSelector().BudgetColVisible())
                             return {};
                         const QString before = s->teamSelector().fgFantasyTeams().TextMatrix(1, TeamSelectorPresenter::colBudget);
                         t.typeBudget(1, QStringLiteral("150"));
                         return [&t, before] { t.typeBudget(1, before); };
                     }});
    pairs.push_back({"team 3 renamed and named back", TeamName, [&]() -> std::function<void()> {
                         grid::GridModel& teams = s->teamSelector().fgFantasyTeams();
                         // Row 0 holds the headings, so fewer than 4 rows means that there is no
                         // team 3.
                         if (teams.Rows() < 4)
                             return {};
                         const QString before = teams.TextMatrix(3, TeamSelectorPresenter::colName);
                         // ASSERT_TRUE leaves the function it stands in and needs one that returns
                         // nothing, so it ends only this lambda. The grid is held by reference,
                         // which is good for the undoing too, as both halves run in one window.
                         auto rename = [&teams](const QString& name) {
                             ASSERT_TRUE(teams.EditCell(3, TeamSelectorPresenter::colName));
                             teams.SetEditText(name);
                             ASSERT_TRUE(teams.CommitEdit());
                         };
                         rename(QStringLiteral("Gators"));
                         return [rename, before] { rename(before); };
                     }});
    // In baseball an auction chosen on the way ticks "Auction Style Drafting": money the box fixed
    // as it was cleared is free once the style is put back, so the pair goes through no auction.
    for (const auto& [what, style] : {std::pair{"Straight and the style back", "Straight"},
                                      std::pair{"Serpentine and the style back", "Serpentine"}})
        pairs.push_back({what, Style, [&, style]() -> std::function<void()> {
                             // Only the first word of the caption is kept, since ChooseDraftType
                             // is given the plain name of a style.
                             const QString before = s->DraftTypeCaption().section(QLatin1Char(' '), 0, 0);
                             // When the league already has the style in question, the pair goes by
                             // way of Auction, so that the style does change. In baseball that way
                             // is closed, as the next lines show.
                             const QString other = before == QLatin1String(style) ? QStringLiteral("Auction") : QLatin1String(style);
                             if (Edition::IsBaseball() && other == QLatin1String("Auction"))
                                 return {};
                             s->ChooseDraftType(other);
                             return [&, before] { s->ChooseDraftType(before); };
                         }});
    pairs.push_back({"cost popup clicked and clicked back", Popup, [&]() -> std::function<void()> {
                         const bool before = s->settings.value(ProgramSettingsPage::PopupCost) == 1;
                         t.clickPopup(!before);
                         return [&t, before] { t.clickPopup(before); };
                     }});

    changes.push_back({"Dollars Allowed 250", Money, [&] {
                           s->txtDollarsAllowed_Change(QStringLiteral("250"));
                           // The validation returns true when it refuses the box, so its negation
                           // says whether the change was made.
                           return !s->txtDollarsAllowed_Validate();
                       }});
    changes.push_back({"Min Bid Value 2", MinBid, [&] {
                           s->txtMinBidValue_Change(QStringLiteral("2"));
                           return !s->txtMinBidValue_Validate();
                       }});
    changes.push_back({"# Teams 10", TeamCount, [&] {
                           t.typeTeamCount(QStringLiteral("10"));
                           return true;
                       }});
    changes.push_back({"# Teams 14", TeamCount, [&] {
                           t.typeTeamCount(QStringLiteral("14"));
                           return true;
                       }});
    changes.push_back({"Add Team", TeamCount, [&] {
                           if (!s->teamSelector().AddEnabled())
                               return false;
                           s->teamSelector().cmdAddTeam_Click();
                           return true;
                       }});
    changes.push_back({"pick 3 traded to team 7", Order, [&] {
                           // While the order waits to be dealt afresh there are no picks to trade,
                           // and the step is noted as not made.
                           if (s->draftOrder().OrderPending())
                               return false;
                           t.tradePick(3, 7);
                           return true;
                       }});
    changes.push_back({"a keeper chosen for pick 8", Order | Keeper, [&] {
                           // The player is taken from the setup's list at the time of the change,
                           // and no price is typed. That is why the change carries Keeper as well
                           // as Order.
                           if (s->draftOrder().OrderPending())
                               return false;
                           t.chooseKeeper(8, s->draftOrder().KeeperIds()[3]);
                           return true;
                       }});
    changes.push_back({"team 2's budget 180", Budget, [&] {
                           if (!s->teamSelector().BudgetColVisible())
                               return false;
                           t.typeBudget(2, QStringLiteral("180"));
                           return true;
                       }});
    changes.push_back({"team 3 named Gators", TeamName, [&] {
                           // With fewer than three teams there is no row to name; the count may
                           // have been lowered by a change before.
                           if (s->teamSelector().NumberTeams() < 3)
                               return false;
                           t.nameTeam(3, QStringLiteral("Gators"));
                           return true;
                       }});
    changes.push_back({"Straight", Style, [&] {
                           s->ChooseDraftType(QStringLiteral("Straight"));
                           return true;
                       }});
    changes.push_back({"Serpentine", Style, [&] {
                           s->ChooseDraftType(QStringLiteral("Serpentine"));
                           return true;
                       }});
    changes.push_back({"the first template", Template, [&] {
                           s->ApplyLeagueTemplate(s->TemplateNames().first());
                           return true;
                       }});
}

// The keepers and the team names. Gestures that move the keeper, choose him for a pick while a
// lowered Start keeps his own out of the grid, clear the keepers, name a team as a new one would
// be named, and change the draft style twice and put it back; with the shared ones they keep the
// properties above, and whatever their order the grids never show a player on two picks nor two
// teams with one name, and neither does the league after Finish.
template <class Test>
void addKeeperAndTeamCatalogue(Test& t, const char* position, std::vector<Pair>& pairs, std::vector<RealChange>& changes)
{
    auto& s = t.setup;
    // The return type is written out because a lambda without one would return a copy of the grid,
    // and the picks read from it would be out of date.
    const auto orderGrid = [&]() -> grid::GridModel& { return s->draftOrder().fgDraftOrder(); };
    const auto keeperOf = [orderGrid](int pick) {
        // The player's id is the data behind the cell, not its text. An empty cell gives 0, the
        // same value that chooseKeeper takes for no player.
        const rt::Variant id = orderGrid().CellData(pick, DraftOrderPresenter::colKeeper);
        return id.isEmpty() ? 0 : rt::CLng(id);
    };
    pairs.push_back({"the keeper moved to pick 6 and back", Order, [&t, keeperOf]() -> std::function<void()> {
                         // The pair assumes the keeper on pick 5 and nobody on pick 6. After a
                         // change that moved him or filled pick 6, the undoing would leave another
                         // state than it found, so the gesture is not made.
                         if (t.setup->draftOrder().OrderPending() || keeperOf(5) != t.keeper || keeperOf(6) != 0)
                             return {};
                         // The old pick is cleared before the new one is filled, and the undoing
                         // goes the same way, so the player does not stand on two picks between
                         // the steps.
                         t.chooseKeeper(5, 0);
                         t.chooseKeeper(6, t.keeper);
                         return [&t] {
                             t.chooseKeeper(6, 0);
                             t.chooseKeeper(5, t.keeper);
                         };
                     }});
    pairs.push_back({"Clear Keepers and the keepers chosen again", Order, [&t, orderGrid, keeperOf]() -> std::function<void()> {
                         // A keeper out of the grid would not come back.
                         if (t.setup->draftOrder().OrderPending() || t.setup->draftOrder().KeepersLost())
                             return {};
                         // The keepers are written down before the button clears them. There may
                         // be more than the league's own, when a change before has chosen another
                         // player.
                         std::vector<std::pair<int, int32_t>> kept;
                         for (int pick = 1; pick < orderGrid().Rows(); ++pick)
                             if (keeperOf(pick) != 0)
                                 kept.emplace_back(pick, keeperOf(pick));
                         t.setup->draftOrder().btnClearKeepers_Click();
                         return [&t, kept] {
                             for (const auto& [pick, player] : kept)
                                 t.chooseKeeper(pick, player);
                         };
                     }});
    // From the league's auction: in baseball an auction chosen on the way ticks "Auction Style
    // Drafting" again, which a style put back does not undo.
    pairs.push_back({"Serpentine, Straight and Auction again", Style, [&]() -> std::function<void()> {
                         // The undoing names Auction outright, so it is right only for a league
                         // that stands at Auction when the pair begins.
                         if (s->DraftTypeCaption() != QLatin1String("Auction"))
                             return {};
                         s->ChooseDraftType(QStringLiteral("Serpentine"));
                         s->ChooseDraftType(QStringLiteral("Straight"));
                         return [&] { s->ChooseDraftType(QStringLiteral("Auction")); };
                     }});

    changes.push_back({"the keeper moved to the last pick", Order | Keeper, [&t, orderGrid, keeperOf] {
                           if (t.setup->draftOrder().OrderPending())
                               return false;
                           // The last pick is read from the grid each time, because the number of
                           // teams and the Starts decide how many rows there are. The loop stops
                           // before it, so a keeper already there, or in no row, gives false.
                           const int last = orderGrid().Rows() - 1;
                           for (int pick = 1; pick < last; ++pick)
                               if (keeperOf(pick) == t.keeper) {
                                   t.chooseKeeper(pick, 0);
                                   t.chooseKeeper(last, t.keeper);
                                   return true;
                               }
                           return false;
                       }});
    changes.push_back({"the keeper chosen for pick 9 while a Start is one lower", Order | Start | Keeper, [&t, position] {
                           // A Start of 0 cannot be lowered, and text that is no number reads as
                           // 0, so both are refused here.
                           const QString start = t.setup->positions[size_t(t.slot(position))].start.text;
                           if (t.setup->draftOrder().OrderPending() || start.toInt() < 1)
                               return false;
                           // With a Start of 3 the box goes to 2, the keeper is chosen for pick 9,
                           // and the box goes back to 3. The picks that return must not bring him
                           // back on his old pick as well. The change carries Start although the
                           // box ends where it began.
                           t.typeStart(position, QString::number(start.toInt() - 1));
                           t.chooseKeeper(9, t.keeper);
                           t.typeStart(position, start);
                           return true;
                       }});
    changes.push_back({"Clear Keepers", Order, [&] {
                           s->draftOrder().btnClearKeepers_Click();
                           return true;
                       }});
    changes.push_back({"team 5 named Team 13", TeamName, [&] {
                           if (s->teamSelector().NumberTeams() < 5)
                               return false;
                           // Together with a change that adds teams, this sets a name the setup
                           // itself would give against one the user has typed.
                           t.nameTeam(5, QStringLiteral("Team 13"));
                           return true;
                       }});
}

// The players kept twice and the team names held twice, in the grids and in the league.
template <class Test>
QStringList heldTwice(Test& t, bool stored)
{
    // Names or ids that occur more than once are returned, so an empty list means that all is
    // well. The stored form asks the database, the other reads the grids of the open window.
    QStringList twice;
    if (stored) {
        for (db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral(
                 "select 'keeper ' || keeperId from DraftOrder where keeperId > 0 group by keeperId having count(*) > 1 "
                 "union all select 'team ' || lower(name) from Teams group by lower(name) having count(*) > 1"));
             !rs.Eof(); rs.MoveNext())
            twice << rt::CStr(rs[0]);
        return twice;
    }
    QStringList seen;
    const grid::GridModel& order = t.setup->draftOrder().fgDraftOrder();
    for (int pick = 1; pick < order.Rows(); ++pick) {
        const rt::Variant id = order.CellData(pick, DraftOrderPresenter::colKeeper);
        // The words in front keep players and teams apart in the one list of what has been seen,
        // so a team whose name is a number cannot meet a player's id.
        const QString keeper = QStringLiteral("keeper ") + QString::number(id.isEmpty() ? 0 : rt::CLng(id));
        // Picks without a keeper all give 0 and would otherwise count as one player held many
        // times.
        if (keeper != QLatin1String("keeper 0"))
            (seen.contains(keeper) ? twice : seen) << keeper;
    }
    const grid::GridModel& teams = t.setup->teamSelector().fgFantasyTeams();
    for (int row = 1; row < teams.Rows(); ++row) {
        // Names are compared without regard to case, as the query above does with lower, so Gators
        // and gators count as one name.
        const QString team = QStringLiteral("team ") + teams.TextMatrix(row, TeamSelectorPresenter::colName).toCaseFolded();
        (seen.contains(team) ? twice : seen) << team;
    }
    return twice;
}

// Sequences of the changes to the keepers, the teams, the Starts and the style.
template <class Test>
void expectEachKeeperAndTeamNameOnce(Test& t, const std::vector<RealChange>& catalogue, int sequences)
{
    // Pointers into the caller's catalogue are kept, so it must not be changed while this runs. A
    // change enters when any one of its kinds is in the mask; a template would match every mask
    // and is taken out by name.
    std::vector<const RealChange*> changes;
    for (const RealChange& change : catalogue)
        if ((change.kind & (Order | TeamCount | TeamName | Start | Style)) != 0 && change.kind != Template)
            changes.push_back(&change);
    for (int n = 0; n < sequences; ++n) {
        const unsigned seed = unsigned(n) + 1;
        std::mt19937 random(seed);
        // The sequence before may have saved, so each one starts its case anew.
        t.startCase();
        QStringList steps;
        QStringList twice;
        // Two to five changes are drawn, and the loop stops as soon as something is held twice, so
        // the last step printed is the one that caused it.
        for (size_t length = 2 + random() % 4; length > 0 && twice.isEmpty(); --length) {
            const RealChange& change = *changes[random() % changes.size()];
            steps << QLatin1String(change.what) + (change.run() ? QString() : QStringLiteral(" (not made)"));
            twice = heldTwice(t, false);
        }
        // The save is tried only when the grids were in order after each change. What is then
        // found twice in the league came about by the save, not by the gestures.
        if (twice.isEmpty()) {
            t.league.messages.answer(SetupMessage::Yes);
            EXPECT_TRUE(t.setup->cmdOk_Click());
            steps << QStringLiteral("Finish");
            twice = heldTwice(t, true);
        }
        if (!twice.isEmpty()) {
            ADD_FAILURE() << "seed " << seed << ":\n  " << lines(steps) << "\nheld twice: " << lines(twice);
            return;
        }
    }
}

// The gestures of the setup's last faults: boxes typed key by key, back to what they showed, past
// their range, or while the money is fixed; the allocation frames and their arrows in both modes;
// a goal typed and its page left.
template <class Test>
void addTypedBoxCatalogue(Test& t, std::vector<Pair>& pairs, std::vector<RealChange>& changes)
{
    auto& s = t.setup;
    pairs.push_back({"Dollars Allowed typed key by key and typed back", Money, [&]() -> std::function<void()> {
                         const QString before = s->txtDollarsAllowed.text;
                         // typeDollarsAllowed returns true when the text was refused, so both
                         // halves expect false. If the box shows 150 already, 151 is typed, so
                         // that the text does change.
                         EXPECT_FALSE(t.typeDollarsAllowed(before == QLatin1String("150") ? QStringLiteral("151") : QStringLiteral("150")));
                         return [&t, before] { EXPECT_FALSE(t.typeDollarsAllowed(before)); };
                     }});
    // A typing refused gives way to what the box showed before it: the box is left first, so that
    // a typing of a gesture before is not this one's.
    pairs.push_back({"Dollars Allowed typed past its range", Money, [&]() -> std::function<void()> {
                         EXPECT_FALSE(s->txtDollarsAllowed_Validate());
                         EXPECT_TRUE(t.typeDollarsAllowed(QStringLiteral("100000001")));
                         // The refusal has already put the old value back, so nothing is left to
                         // do. The lambda is still not an empty function, which would mark the
                         // gesture as not made.
                         return [] {};
                     }});
    changes.push_back({"Dollars Allowed 270 typed key by key", Money, [&] { return !t.typeDollarsAllowed(QStringLiteral("270")); }});
}

void addEditionTypedCatalogue(FBSetupGestureTest& t, std::vector<Pair>& pairs, std::vector<RealChange>& changes)
{
    auto& s = t.setup;
    pairs.push_back({"split switched, arrows stepped and stepped back, switched back", Frame,
                     [&]() -> std::function<void()> {
                         const bool before = s->manualBudgetAllocation;
                         // The arrows are stepped in the mode the split is not in at the moment,
                         // so over different starting states the pair covers both modes.
                         s->frameBudgetAllocation_Check(!before);
                         s->btnAlloc_Click(QStringLiteral("qb"), true);
                         s->btnAlloc_Click(QStringLiteral("rb"), false);
                         return [&, before] {
                             // The steps are taken back in reverse and before the frame is
                             // switched, since an arrow acts on the split of the mode that is on.
                             s->btnAlloc_Click(QStringLiteral("rb"), true);
                             s->btnAlloc_Click(QStringLiteral("qb"), false);
                             s->frameBudgetAllocation_Check(before);
                         };
                     }});
    pairs.push_back({"QB Max $ typed past its range", MaxDollars, [&]() -> std::function<void()> {
                         EXPECT_TRUE(t.typeMaxDollars(0, QStringLiteral("987654321")));
                         return [] {};
                     }});
    // A split that adds up to no 100 is refused at the save: the arrows step two groups.
    changes.push_back({"split in manual, QB up and TE down", Frame, [&] {
                           // The frame is set and not toggled, so the change ends in manual from
                           // whichever mode it starts.
                           s->frameBudgetAllocation_Check(true);
                           s->btnAlloc_Click(QStringLiteral("qb"), true);
                           s->btnAlloc_Click(QStringLiteral("te"), false);
                           return true;
                       }});
    changes.push_back({"split in autocalc, QB up and RB down, manual", Frame, [&] {
                           s->frameBudgetAllocation_Check(false);
                           s->btnAlloc_Click(QStringLiteral("qb"), true);
                           s->btnAlloc_Click(QStringLiteral("rb"), false);
                           // The steps are made under autocalc and only then is the split made
                           // manual, so this covers what the switch carries over from the arrows.
                           s->frameBudgetAllocation_Check(true);
                           return true;
                       }});
    changes.push_back({"QB Max $ 45 typed key by key", MaxDollars, [&] { return !t.typeMaxDollars(0, QStringLiteral("45")); }});
    // Style alone is enough as the kind, although money is typed too: Style governs Money, Budget
    // and Popup, so the pairs of those kinds are related to this change already.
    changes.push_back({"Straight, Dollars Allowed 300 typed key by key", Style, [&] {
                           s->ChooseDraftType(QStringLiteral("Straight"));
                           return !t.typeDollarsAllowed(QStringLiteral("300"));
                       }});
}

void addEditionTypedCatalogue(BBSetupGestureTest& t, std::vector<Pair>& pairs, std::vector<RealChange>& changes)
{
    auto& s = t.setup;
    // Reading a goal opens the goals page first, so the call moves the window. The row is searched
    // by the name of the category, and an unknown name gives an empty text.
    const auto goalShown = [&t](const char* name) {
        t.setup->RunLink(QStringLiteral("mnuGoals"));
        const grid::GridModel& fg = t.setup->goalsCtl1().fg();
        for (int row = 1; row < fg.Rows(); ++row)
            if (fg.TextMatrix(row, GoalsPresenter::colParameter) == QLatin1String(name))
                return fg.TextMatrix(row, GoalsPresenter::colGoal);
        return QString();
    };
    pairs.push_back({"HR goal typed, the page left, typed back", Goal, [&, goalShown]() -> std::function<void()> {
                         const QString before = goalShown("HR");
                         t.typeGoal("HR", before == QLatin1String("77") ? QStringLiteral("78") : QStringLiteral("77"));
                         // Going to the next page and back makes the goal pass through the leaving
                         // and the showing of its page before it is typed back.
                         s->cmdNext_Click();
                         s->cmdPrev_Click();
                         // A goal of 0 shows as nothing; the user types 0 to put it back.
                         return [&t, before] { t.typeGoal("HR", before.isEmpty() ? QStringLiteral("0") : before); };
                     }});
    changes.push_back({"HR goal 77, page 7 and back", Goal, [&] {
                           t.typeGoal("HR", QStringLiteral("77"));
                           s->cmdNext_Click();
                           s->cmdPrev_Click();
                           return true;
                       }});
    changes.push_back({"Auction Style Drafting cleared, Dollars Allowed 250 typed key by key, ticked", Style, [&] {
                           s->frameAuctionStyle_Click(false);
                           // The result is kept until the box is ticked again, so the auction
                           // style is put back even when the typing was refused.
                           const bool typed = !t.typeDollarsAllowed(QStringLiteral("250"));
                           s->frameAuctionStyle_Click(true);
                           return typed;
                       }});
}

// A Start typed, and typed back.
template <class Test>
Pair startPair(const char* what, Test& t, const char* position, const char* value)
{
    // The slot is looked up by the position's name at each call. The name is kept as a bare
    // pointer, so callers have to pass a string literal or something that lives as long.
    return typed(what, Start, [&t, position] { return t.setup->positions[size_t(t.slot(position))].start.text; },
                 [&t, position](const QString& v) { t.typeStart(position, v); }, QLatin1String(value));
}

TEST_F(FBSetupGestureTest, RandomSequencesStoreOnlyWhereTheEditsEnd)
{
    std::vector<Pair> pairs;
    std::vector<RealChange> changes;
    addSharedCatalogue(*this, pairs, changes);
    addTypedBoxCatalogue(*this, pairs, changes);
    addEditionTypedCatalogue(*this, pairs, changes);
    auto& s = setup;
    pairs.push_back(startPair("WR Start", *this, "WR", "5"));
    pairs.push_back(startPair("DL Start", *this, "DL", "2"));
    pairs.push_back({"rushing copy clicked and clicked back", Copy, [&]() -> std::function<void()> {
                         const int16_t before = s->chkUseRushingRB;
                         // One minus the value turns 0 into 1 and 1 into 0, and the undoing sends
                         // the old value itself.
                         s->chkUseRushingRB_Click(int16_t(1 - before));
                         return [&, before] { s->chkUseRushingRB_Click(before); };
                     }});
    pairs.push_back({"receiving copy clicked and clicked back", ReceivingCopy, [&]() -> std::function<void()> {
                         const int16_t before = s->chkUseReceivingWR;
                         s->chkUseReceivingWR_Click(int16_t(1 - before));
                         return [&, before] { s->chkUseReceivingWR_Click(before); };
                     }});
    pairs.push_back({"split frame switched and switched back", Frame, [&]() -> std::function<void()> {
                         const bool before = s->manualBudgetAllocation;
                         s->frameBudgetAllocation_Check(!before);
                         return [&, before] { s->frameBudgetAllocation_Check(before); };
                     }});
    // This frame has the kind of the maximum dollars, which Frame governs, so the pair does not
    // straddle a switch of the budget split.
    pairs.push_back({"max $ frame switched and switched back", MaxDollars, [&]() -> std::function<void()> {
                         const bool before = s->manualDollarAllocation;
                         s->frameDollarAllocation_Check(!before);
                         return [&, before] { s->frameDollarAllocation_Check(before); };
                     }});
    pairs.push_back({"QB split up and down", Arrow, [&]() -> std::function<void()> {
                         // A single step can leave a split that does not add up to 100. That is
                         // allowed here because properties (a) and (b) do not save.
                         s->btnAlloc_Click(QStringLiteral("qb"), true);
                         return [&] { s->btnAlloc_Click(QStringLiteral("qb"), false); };
                     }});
    pairs.push_back(typed("QB max $", MaxDollars, [&] { return s->dollarFields[0].text; },
                          [&](const QString& v) {
                              s->dollarField_Change(0, v);
                              s->dollarField_Validate(0);
                          },
                          QStringLiteral("40")));
    pairs.push_back({"second flex changed and changed back", Flex, [&]() -> std::function<void()> {
                         const QString before = s->flexDefinition[1];
                         s->comboFlexDefinition_Click(1, before == QLatin1String("All Positions") ? QStringLiteral("RB / WR")
                                                                                                  : QStringLiteral("All Positions"));
                         return [&, before] { s->comboFlexDefinition_Click(1, before); };
                     }});
    // The box is found once by its tag, and the closures keep the index by copy, since they
    // outlive this lookup and run in windows opened later.
    const int passingTd = s->FindParameterBox(QStringLiteral("|pointsPerPassingTD"));
    pairs.push_back(typed("points per passing TD", ScoreBox, [&, passingTd] { return s->txtParameter[size_t(passingTd)].text; },
                          [&, passingTd](const QString& v) {
                              s->txtParameter_Change(passingTd, v);
                              s->txtParameter_Validate(passingTd);
                          },
                          QStringLiteral("7")));

    changes.push_back({"WR Start 4", Start, [&] {
                           typeStart("WR", QStringLiteral("4"));
                           return true;
                       }});
    changes.push_back({"DL Start 1", Start, [&] {
                           typeStart("DL", QStringLiteral("1"));
                           return true;
                       }});
    changes.push_back({"rushing copy ticked", Copy, [&] {
                           s->chkUseRushingRB_Click(1);
                           return true;
                       }});
    changes.push_back({"split in autocalc", Frame, [&] {
                           s->frameBudgetAllocation_Check(false);
                           return true;
                       }});
    changes.push_back({"RB split up, QB down", Arrow, [&] {
                           // One group goes up as another goes down, so the total stays the same
                           // and the split can still be saved in property (c).
                           s->btnAlloc_Click(QStringLiteral("rb"), true);
                           s->btnAlloc_Click(QStringLiteral("qb"), false);
                           return true;
                       }});
    changes.push_back({"first flex All Positions", Flex, [&] {
                           s->comboFlexDefinition_Click(0, QStringLiteral("All Positions"));
                           return true;
                       }});
    changes.push_back({"points per passing TD 6", ScoreBox, [&, passingTd] {
                           s->txtParameter_Change(passingTd, QStringLiteral("6"));
                           return !s->txtParameter_Validate(passingTd);
                       }});

    // The position named here is the one whose Start is lowered and raised again around the choice
    // of a keeper.
    addKeeperAndTeamCatalogue(*this, "WR", pairs, changes);
    // This has to stand after the last change is added and before the catalogue is moved away in
    // the next line.
    expectEachKeeperAndTeamNameOnce(*this, changes, 60);
    Sequences<FBSetupGestureTest> sequences(*this, std::move(pairs), std::move(changes));
    // The first two properties run often because they only open windows. The third saves up to
    // three times a seed and starts its case twice, so it gets few sequences.
    sequences.CancellingPairsStoreNothing(1500);
    sequences.APairInsertedChangesNothing(600);
    sequences.ASaveBetweenStoresWhatOneVisitStores(12);
}

TEST_F(BBSetupGestureTest, RandomSequencesStoreOnlyWhereTheEditsEnd)
{
    std::vector<Pair> pairs;
    std::vector<RealChange> changes;
    addSharedCatalogue(*this, pairs, changes);
    addTypedBoxCatalogue(*this, pairs, changes);
    addEditionTypedCatalogue(*this, pairs, changes);
    auto& s = setup;
    pairs.push_back(startPair("C Start", *this, "C", "3"));
    pairs.push_back(startPair("OF Start", *this, "OF", "6"));
    pairs.push_back(typed("Position Eligibility", Eligibility, [&] { return s->txtPositionElig.text; },
                          [&](const QString& v) {
                              s->txtPositionElig_Change(v);
                              s->txtPositionElig_Validate();
                          },
                          QStringLiteral("15")));
    // Cleared, the box fixes the money, which a serpentine draft chosen from the list leaves: only
    // an auction's box cleared and ticked again is a gesture undone.
    pairs.push_back({"Auction Style Drafting cleared and ticked", Style, [&]() -> std::function<void()> {
                         if (!s->auctionStyle)
                             return {};
                         s->frameAuctionStyle_Click(false);
                         return [&] { s->frameAuctionStyle_Click(true); };
                     }});
    pairs.push_back({"the other system and back", System, [&]() -> std::function<void()> {
                         const bool fantasy = s->fantasySelected;
                         // The system that is not selected is clicked, and the undoing clicks the
                         // one that was. System governs the displays, the weights and the goals,
                         // so their pairs nest with this one.
                         fantasy ? s->tbtnRoto_Click() : s->tbtnFantasy_Click();
                         return [&, fantasy] { fantasy ? s->tbtnFantasy_Click() : s->tbtnRoto_Click(); };
                     }});
    pairs.push_back({"Advanced clicked and clicked back", Advanced, [&]() -> std::function<void()> {
                         const int16_t before = s->chkAdvanced;
                         s->chkAdvanced_Click(int16_t(1 - before));
                         return [&, before] { s->chkAdvanced_Click(before); };
                     }});
    // One pair for each of the two display buttons. The loop variable is captured by copy, since
    // the closures run after the loop has ended.
    for (const bool rank : {true, false})
        pairs.push_back({"a display chosen and the one before chosen again", Display, [&, rank]() -> std::function<void()> {
                             auto choose = [&, rank](const QString& option) {
                                 rank ? s->ChooseRankDisplay(option) : s->ChooseCheatsheetDisplay(option);
                             };
                             const ChoiceButton& button = rank ? s->rankDisplayOption : s->cheatsheetDisplayOption;
                             // The caption is copied before the choice, because the button is held
                             // by reference and its caption changes with it.
                             const QString before = button.caption;
                             for (const ChoiceEntry& entry : button.entries)
                                 if (entry.available && entry.text != before) {
                                     choose(entry.text);
                                     return [choose, before] { choose(before); };
                                 }
                             // When the button offers nothing but what it shows, no choice can be
                             // made, and the pair counts as not made.
                             return {};
                         }});
    pairs.push_back({"HR weight typed and typed back", Weight, [&]() -> std::function<void()> {
                         const auto [row, col] = scoreCell("HR");
                         // A row of 0 means that the category is not in the grid now. A column of
                         // ticks takes no weight, so this pair and the WHIP one below test for
                         // opposite column types.
                         if (row == 0 || s->fg().ColDataType(col) == grid::DataType::Boolean)
                             return {};
                         const QString before = s->fg().TextMatrix(row, col);
                         typeScore("HR", QStringLiteral("4"));
                         return [&, before] { typeScore("HR", before); };
                     }});
    pairs.push_back({"WHIP ticked and ticked back", Weight, [&]() -> std::function<void()> {
                         const auto [row, col] = scoreCell("WHIP");
                         if (row == 0 || s->fg().ColDataType(col) != grid::DataType::Boolean)
                             return {};
                         // The undoing is the same toggle once more, which holds only while no
                         // change in between has touched the cell; changes of weight, system and
                         // Advanced are related and stay outside.
                         toggleScore("WHIP");
                         return [&] { toggleScore("WHIP"); };
                     }});
    pairs.push_back({"Players to include AL and back", PlayersIncluded, [&]() -> std::function<void()> {
                         const QString before = s->cmbLeague;
                         s->cmbLeague_Change(before == QLatin1String("AL") ? QStringLiteral("NL") : QStringLiteral("AL"));
                         return [&, before] { s->cmbLeague_Change(before); };
                     }});
    pairs.push_back({"a pro team excluded and included", Excluded, [&]() -> std::function<void()> {
                         EXPECT_TRUE(s->fgExclude().ToggleCheck(2, 1));
                         // The team is included again by toggling the same cell, and both calls
                         // have to report success.
                         return [&] { EXPECT_TRUE(s->fgExclude().ToggleCheck(2, 1)); };
                     }});

    changes.push_back({"OF Start 6", Start, [&] {
                           typeStart("OF", QStringLiteral("6"));
                           return true;
                       }});
    changes.push_back({"Auction Style Drafting cleared", Style, [&] {
                           s->frameAuctionStyle_Click(false);
                           return true;
                       }});
    changes.push_back({"Fantasy", System, [&] {
                           s->tbtnFantasy_Click();
                           return true;
                       }});
    changes.push_back({"Advanced cleared", Advanced, [&] {
                           s->chkAdvanced_Click(0);
                           return true;
                       }});
    changes.push_back({"HR weight 4", Weight, [&] {
                           // The cell is looked up when the change runs, because a system or
                           // Advanced change before it decides whether the category takes a weight
                           // at all. In that case the step is noted as not made.
                           const auto [row, col] = scoreCell("HR");
                           if (row == 0 || s->fg().ColDataType(col) == grid::DataType::Boolean)
                               return false;
                           typeScore("HR", QStringLiteral("4"));
                           return true;
                       }});
    changes.push_back({"rank display Expected Auction Value", Display, [&] {
                           s->ChooseRankDisplay(QStringLiteral("Expected Auction Value"));
                           return true;
                       }});
    changes.push_back({"Players to include NL", PlayersIncluded, [&] {
                           s->cmbLeague_Change(QStringLiteral("NL"));
                           return true;
                       }});

    // As in football, this comes after the edition's own changes, so the check of keepers and team
    // names also draws the outfield Start and the cleared auction box.
    addKeeperAndTeamCatalogue(*this, "OF", pairs, changes);
    expectEachKeeperAndTeamNameOnce(*this, changes, 60);
    Sequences<BBSetupGestureTest> sequences(*this, std::move(pairs), std::move(changes));
    sequences.CancellingPairsStoreNothing(1500);
    sequences.APairInsertedChangesNothing(600);
    sequences.ASaveBetweenStoresWhatOneVisitStores(12);
}

}  // namespace
