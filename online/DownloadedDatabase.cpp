#include "online/DownloadedDatabase.h"

#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"

namespace DownloadedDatabase {

bool Sound(const QString& path, const QString& requiredTable)
{
    try {
        db::DatabaseRef database = db::Database::Open(path);
        bool sound = false;
        {
            db::Recordset check = database->OpenRecordset(QStringLiteral("PRAGMA quick_check"));
            sound = !check.Eof() && rt::CStr(check[0]) == u"ok";
        }
        if (sound && !requiredTable.isEmpty()) {
            db::Recordset tables = database->OpenRecordset(
                QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ? collate nocase"), {requiredTable});
            sound = rt::CLng(tables[0]) == 1;
        }
        database->Close();
        return sound;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace DownloadedDatabase
