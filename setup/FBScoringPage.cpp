/*
 * Moves scores between the league's scoring lists and the page's boxes and grids, and decides
 * which values stand in while a copy box is ticked. A tick changes flags and sub tabs but no
 * score; ParameterText and RangeGridShown look up the source at each call, so a source edited
 * later shows in its targets at once. The map from target to source box is built from the tags on
 * first use and then kept, so the tags must be set before that and stay as they are.
 */
#include "setup/FBScoringPage.h"

#include "platform/runtime/Convert.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "setup/ScoringBoxes.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"
#include "setup/SetupPresenter.h"

using SetupNumbers::numberOf;

void FBScoringPage::LoadScoring()
{
    // A box whose tag binds no field is left alone by the list.
    for (SetupBox& box : setup_.txtParameter) {
        // Lets the scoring list write straight into the box. Text and accepted are set together,
        // so the loaded score is also the accepted one.
        struct BoxControl : DBTable::Control {
            SetupBox& b;
            explicit BoxControl(SetupBox& box) : b(box) {}
            bool IsTextBox() const override { return true; }
            QString Tag() const override { return b.tag; }
            QString Text() const override { return b.text; }
            void SetText(const QString& text) override { b.text = b.accepted = text; }
        } control(box);
        // The try sits inside the loop, so one missing field does not keep the boxes after it from
        // loading.
        try {
            ScoringList().SetValueFromObject(control);
        } catch (const std::exception&) {
            // A field the league's scoring list lacks keeps its design text.
        }
    }
}

void FBScoringPage::LoadAdvancedScoring()
{
    for (auto& grid : setup_.rangeGrids_)
        grid->Load(AdvScoringList());
    // The SpecialTeams and Combinations grids fit their columns to what they hold.
    for (int n : {9, 10}) {
        grid::GridModel& fg = setup_.rangeGrid(n).fg();
        fg.AutoSize(0, fg.Cols() - 1);
    }
}

void FBScoringPage::txtParameter_Change(int index, const QString& text)
{
    // The box counts as changed as it compares with the league, so a score typed back is none.
    SetupBox& box = setup_.txtParameter[size_t(index)];
    box.text = text;
    // The text is stored even when it is no number, so half-typed input stays on screen;
    // txtParameter_Validate judges it when the box is left.
    if (!numberOf(text))
        return;
    if (box.tag.contains(QLatin1String("Alloc")) && setup_.activated_)
        setup_.UpdateAllocationTotal();
}

bool FBScoringPage::txtParameter_Validate(int index)
{
    const bool refused = setup_.refuseLeftBox(setup_.txtParameter[size_t(index)]);
    if (refused)
        setup_.notify();
    return refused;
}

// Compares the end of the tag and takes the lowest index, so a new field name must not also be the
// tail of an earlier box's tag. After the message it returns -1, which callers must test before
// indexing.
int FBScoringPage::FindParameterBox(const QString& field) const
{
    for (int i = 0; i < ScoringBoxCount; ++i)
        if (setup_.txtParameter[size_t(i)].tag.endsWith(field))
            return i;
    SetupMessage::Show(QStringLiteral("Internal Error: cannot find txtParameter ") + field, SetupMessage::OkOnly,
                       SetupMessage::Exclamation);
    return -1;
}

std::vector<int> FBScoringPage::copyTargets(int source, const QString& groupWord) const
{
    const QString& tag = setup_.txtParameter[size_t(source)].tag;
    // Drops the tag's first two characters and keeps the rest up to and including the first bar: a
    // tag starting "RBx|" gives "x|". The tag needs that bar, since without it the key is empty
    // and matches any tag.
    const QString key = tag.left(tag.indexOf(QLatin1Char('|')) + 1).mid(2);
    std::vector<int> targets;
    for (int i = 0; i < ScoringBoxCount; ++i) {
        const QString& t = setup_.txtParameter[size_t(i)].tag;
        if (t.contains(key) && t.contains(groupWord))
            targets.push_back(i);
    }
    return targets;
}

const FBScoringPage::Copy& FBScoringPage::rushing()
{
    // Grid 2 is the source and grids 1, 3 and 4 show it; these are indexes into rangeGrids_.
    static const Copy copy{"Rushing",
                           {"pointsPerRushingTDforRB", "bonus100Rushing", "bonus1to9Rushing", "bonus10to19Rushing",
                            "bonus20to29Rushing", "bonus30to39Rushing", "bonus40to49Rushing", "bonus50Rushing",
                            "2PointConversionsRushing"},
                           2,
                           {1, 3, 4}};
    return copy;
}

const FBScoringPage::Copy& FBScoringPage::receiving()
{
    static const Copy copy{"Receiving",
                           {"pointsPerReceivingTDforWR", "bonus100ReceivingforWR", "bonus1to9ReceivingforWR",
                            "bonus10to19ReceivingforWR", "bonus20to29ReceivingforWR", "bonus30to39ReceivingforWR",
                            "bonus40to49ReceivingforWR", "bonus50ReceivingforWR", "2PointConversionsReceivingforWR"},
                           6,
                           {5, 7}};
    return copy;
}

bool FBScoringPage::copyTicked(const Copy& copy) const
{
    // The copies are told apart by address, so callers must pass the static objects themselves and
    // not a duplicate.
    return (&copy == &rushing() ? setup_.chkUseRushingRB : setup_.chkUseReceivingWR) == 1;
}

const std::vector<FBScoringPage::CopySource>& FBScoringPage::copySources() const
{
    if (copySources_.empty()) {
        // Sizing the list first makes it non-empty even if no field is found, so the search, with
        // its messages for missing fields, runs just once.
        copySources_.assign(size_t(ScoringBoxCount), CopySource{});
        for (const Copy* copy : {&rushing(), &receiving()})
            for (const char* field : copy->fields) {
                const int source = FindParameterBox(QLatin1String(field));
                if (source < 0)
                    continue;
                for (int target : copyTargets(source, QLatin1String(copy->groupWord)))
                    if (target != source)
                        copySources_[size_t(target)] = {source, copy};
            }
    }
    return copySources_;
}

QString FBScoringPage::ParameterText(int index) const
{
    const CopySource& from = copySources()[size_t(index)];
    if (from.copy && copyTicked(*from.copy)) {
        // A source that is no number copies nothing.
        if (const auto value = numberOf(setup_.txtParameter[size_t(from.box)].text))
            return rt::NumberText(*value);
    }
    return setup_.txtParameter[size_t(index)].text;
}

const RangeGrid& FBScoringPage::RangeGridShown(int n) const
{
    // The target lists {1, 3, 4} and {5, 7} do not overlap, so the order of the copies makes no
    // difference. With rushing ticked, grid 3 gives grid 2, while grid 2 gives itself.
    for (const Copy* copy : {&rushing(), &receiving()})
        if (copyTicked(*copy) && std::find(copy->targetGrids.begin(), copy->targetGrids.end(), n) != copy->targetGrids.end())
            return *setup_.rangeGrids_[size_t(copy->sourceGrid)];
    return *setup_.rangeGrids_[size_t(n)];
}

void FBScoringPage::chkUseRushingRB_Click(int16_t value)
{
    setup_.chkUseRushingRB = value;
    // Sub tab 1 is left out because it stays open for editing. It is also made the current one
    // below, so the page never rests on a tab just disabled.
    for (int tab : {0, 2, 3})
        setup_.rushingSubTabEnabled[size_t(tab)] = value == 0;
    setup_.rushingSubTab = 1;
    setup_.dirty_ = true;
    setup_.notify();
}

void FBScoringPage::chkUseReceivingWR_Click(int16_t value)
{
    setup_.chkUseReceivingWR = value;
    for (int tab : {0, 2})
        setup_.receivingSubTabEnabled[size_t(tab)] = value == 0;
    setup_.receivingSubTab = 1;
    setup_.dirty_ = true;
    setup_.notify();
}

void FBScoringPage::chkSpecialTeams_Click(int16_t value)
{
    setup_.chkSpecialTeams = value;
    setup_.dirty_ = true;
    setup_.notify();
}

void FBScoringPage::chkCombination_Click(int16_t value)
{
    setup_.chkCombination = value;
    setup_.dirty_ = true;
    setup_.notify();
}

void FBScoringPage::SaveRangeGridToFile(int n, const QString& path)
{
    // An empty path writes nothing. The grid comes from rangeGrid and not RangeGridShown, so a
    // ticked copy is not followed here.
    if (!path.isEmpty())
        setup_.rangeGrid(n).fg().SaveGrid(path);
}
