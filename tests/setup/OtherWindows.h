#pragma once

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/SettingsStore.h"
#include "draftroom/DraftRoomFixture.h"
#include "setup/SettingsDialogPresenter.h"
#include "shell/AppEventBroadcast.h"

#include <QFile>

// The windows beside a setup window that change what it shows, on the edition's demo league with
// the draft room's board: the roster board, its cost popup, the settings dialog and the league
// switch. The events reach every listener as the main window delivers them.
class OtherWindows {
public:
    explicit OtherWindows(const char* sport) : room(sport)
    {
        Settings().DeleteSetting(app, QStringLiteral("Settings"));
        Settings().DeleteSetting(app, QStringLiteral("RecalcMock"));
        SetAppEventRaiser(&broadcast);
    }
    ~OtherWindows()
    {
        SetAppEventRaiser(nullptr);
        Settings().DeleteSetting(app, QStringLiteral("Settings"));
        Settings().DeleteSetting(app, QStringLiteral("RecalcMock"));
    }
    OtherWindows(const OtherWindows&) = delete;
    OtherWindows& operator=(const OtherWindows&) = delete;

    bool present() const { return room.league.present(); }

    // F2 on the board's name row of the team, the new name typed and committed.
    void RenameTeamOnBoard(int team, const QString& name)
    {
        const int col = DraftRoomFixture::col(team, DraftModule::fieldPlayer);
        room.fg().SetMouseCell(0, col);
        room.board().RenameTeam(QString::number(col));
        room.fg().SetEditText(name);
        room.fg().CommitEdit();
    }

    // A pick's cost popup, its box "After drafting ... popup" cleared, closed with Escape.
    void SwitchCostPopupOff()
    {
        const bool baseball = Edition::IsBaseball();
        const int row = room.row(baseball ? QStringLiteral("P") : QStringLiteral("QB"));
        room.draft(baseball ? 1 : 0, 2, row, 12);
        PlayerPopupPresenter& popup = PlayerPopupPresenter::Instance();
        popup.Open(room.board(), row, DraftRoomFixture::col(2, DraftModule::fieldPlayer));
        popup.chkPopup = false;
        popup.chkPopup_Click();
        popup.KeyPress(27);
    }

    // The "Settings" dialog with one box changed and OK.
    static void SaveSettingsDialog(ProgramSettingsPage::Option option, int16_t value)
    {
        SettingsDialogPresenter dialog;
        dialog.page.setValue(option, value);
        dialog.cmdOk_Click();
    }

    // League > Switch Leagues to a copy of the demo league whose first team and budget differ,
    // as the switch does it: the board goes, the databases and the league are loaded anew, a new
    // board is made and "LeagueChanged" is raised.
    void SwitchLeague(const QString& name, const QString& firstTeam, int dollarsAllowed)
    {
        const QString shipped = Edition::IsBaseball() ? QStringLiteral("custombdb.mdb") : QStringLiteral("customfdb.mdb");
        const QString file = room.league.folder() + u'/' + name + QStringLiteral("-f.mdb");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + shipped, file));
        RosterBoard::Unload();
        gLeagueDb = db::Database::Open(file);
        GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update Teams set name=? where teamNumber=1"), {firstTeam});
        GenericDb::ExecuteSql(gLeagueDb,
                              QStringLiteral("update ") + Edition::SportCode() + QStringLiteral("LeagueParameters set dollarsAllowed=?"),
                              {dollarsAllowed});
        AppDefaults().setLeagueName(name);
        League().reload();
        ScoringList().reload();
        if (!Edition::IsBaseball())
            AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        gRosterListCount = -1;
        RosterBoard::CreateHidden();
        AppEvents().RaiseEvent(QStringLiteral("LeagueChanged"));
    }

    QString stored(const QString& sql) const { return rt::CStr(GenericDb::QueryValueOrEmpty(gLeagueDb, sql)); }
    static QString storedOption(const char* section, const char* key)
    {
        return Settings().GetSetting(app, QLatin1String(section), QLatin1String(key), QStringLiteral("<absent>"));
    }

    static inline const QString app = QStringLiteral("Quorvantel");
    DraftRoomFixture room;
    AppEventBroadcast broadcast;
};
