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
        struct BoxControl : DBTable::Control {
            SetupBox& b;
            explicit BoxControl(SetupBox& box) : b(box) {}
            bool IsTextBox() const override { return true; }
            QString Tag() const override { return b.tag; }
            QString Text() const override { return b.text; }
            void SetText(const QString& text) override { b.text = b.accepted = text; }
        } control(box);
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
    SetupBox& box = setup_.txtParameter[size_t(index)];
    box.text = text;
    const auto value = rt::ParseNumber(text);
    if (!value || text.contains(u'$'))
        return;
    if (*value != ScoringList().scoreFromScreenFieldName(box.tag.section(QLatin1Char('|'), 1)))
        setup_.dirty_ = true;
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

int FBScoringPage::FindParameterBox(const QString& field) const
{
    for (int i = 0; i < ScoringBoxCount; ++i)
        if (setup_.txtParameter[size_t(i)].tag.endsWith(field))
            return i;
    SetupMessage::Show(QStringLiteral("Internal Error: cannot find txtParameter ") + field, SetupMessage::OkOnly,
                       SetupMessage::Exclamation);
    return -1;
}

void FBScoringPage::CopyParameterValue(const QString& sourceField, const QString& groupWord)
{
    const int source = FindParameterBox(sourceField);
    if (source < 0)
        return;
    const auto value = numberOf(setup_.txtParameter[size_t(source)].text);
    if (!value)
        return;
    const QString& tag = setup_.txtParameter[size_t(source)].tag;
    const QString key = tag.left(tag.indexOf(QLatin1Char('|')) + 1).mid(2);
    for (int i = 0; i < ScoringBoxCount; ++i) {
        const QString& t = setup_.txtParameter[size_t(i)].tag;
        if (t.contains(key) && t.contains(groupWord))
            setup_.writeBox(i, rt::NumberText(*value));
    }
}

void FBScoringPage::chkUseRushingRB_Click(int16_t value)
{
    setup_.chkUseRushingRB = value;
    for (int tab : {0, 2, 3})
        setup_.rushingSubTabEnabled[size_t(tab)] = value == 0;
    setup_.rushingSubTab = 1;
    if (value == 1) {
        for (const char* field : {"pointsPerRushingTDforRB", "bonus100Rushing", "bonus1to9Rushing", "bonus10to19Rushing",
                                  "bonus20to29Rushing", "bonus30to39Rushing", "bonus40to49Rushing", "bonus50Rushing",
                                  "2PointConversionsRushing"})
            CopyParameterValue(QLatin1String(field), QStringLiteral("Rushing"));
        for (int target : {1, 3, 4})
            setup_.rangeGrid(target).CopyFrom(setup_.rangeGrid(2));
    }
    setup_.dirty_ = true;
    setup_.notify();
}

void FBScoringPage::chkUseReceivingWR_Click(int16_t value)
{
    setup_.chkUseReceivingWR = value;
    for (int tab : {0, 2})
        setup_.receivingSubTabEnabled[size_t(tab)] = value == 0;
    setup_.receivingSubTab = 1;
    if (value == 1) {
        for (const char* field : {"pointsPerReceivingTDforWR", "bonus100ReceivingforWR", "bonus1to9ReceivingforWR",
                                  "bonus10to19ReceivingforWR", "bonus20to29ReceivingforWR", "bonus30to39ReceivingforWR",
                                  "bonus40to49ReceivingforWR", "bonus50ReceivingforWR",
                                  "2PointConversionsReceivingforWR"})
            CopyParameterValue(QLatin1String(field), QStringLiteral("Receiving"));
        for (int target : {5, 7})
            setup_.rangeGrid(target).CopyFrom(setup_.rangeGrid(6));
    }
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
    if (!path.isEmpty())
        setup_.rangeGrid(n).fg().SaveGrid(path);
}
