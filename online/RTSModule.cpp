/*
 * Reads the tab-separated player map line by line and gives back either the whole map or, after
 * one logged and shown message, an empty one.
 */
#include "online/RTSModule.h"

#include "common/ErrorLog.h"
#include "common/Shared.h"

#include <QFile>

namespace RTSModule {

namespace {

// Leading zeros and plus signs are refused because the text itself becomes the key: "42" passes,
// "042" and "0" do not.
bool decimal(const QString& text)
{
    bool ok = false;
    return !text.isEmpty() && text.toUInt(&ok) > 0 && ok && !text.startsWith(u'0') && !text.startsWith(u'+');
}

}  // namespace

kv::FastDicPtr BuildPlayerIdMap(const QString& programFolder)
{
    kv::FastDicPtr map = kv::FastDicPtr::Create();
    const QString path = programFolder + QStringLiteral("/rtsplayermap.txt");
    QFile file(path);
    QString problem;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = QStringLiteral("The RTSports player map ") + path + QStringLiteral(" could not be read");
    } else {
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QString text = QString::fromLatin1(file.readLine()).trimmed();
            if (text.isEmpty())
                continue;
            const QStringList fields = text.split(u'\t');
            // A repeated program id breaks the file too. The count includes blank lines, so the
            // reported number fits the file.
            if (fields.size() != 2 || !decimal(fields[0]) || !decimal(fields[1]) || map.Exists(rt::Variant(fields[0]))) {
                problem = QStringLiteral("The RTSports player map ") + path + QStringLiteral(" is broken at line ") + QString::number(line);
                break;
            }
            map.Add(rt::Variant(fields[0]), rt::Variant(fields[1]));
        }
    }
    if (problem.isEmpty())
        return map;
    Calculations::WriteErrorLog(problem);
    Shared::ShowMessage(problem + QStringLiteral("; no player can be uploaded."), 0, {}, {}, 0, Shared::vbExclamation);
    // A fresh dictionary: pairs read before the broken line are dropped.
    return kv::FastDicPtr::Create();
}

}  // namespace RTSModule
