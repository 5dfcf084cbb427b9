#pragma once

#include <QString>

#include <functional>

class ProcessStarter;
class YahooLinkPoll;

// The Yahoo link command: checks what the companion program needs (its jar, a Java runtime),
// explains what the link does, resets the link data and starts the companion, whose league the
// poll then waits for.
class YahooLinkStart {
public:
    // The program's Yahoo dialog (buttons "Get JAVA", "Start YAHOO!", "Cancel"); answers the
    // caption of the pressed button.
    using YahooDialog = std::function<QString(const QString& title, const QString& message)>;

    YahooLinkStart(ProcessStarter& processes, QString programFolder, YahooDialog yahooDialog);

    // True once the companion runs and the poll awaits its league; the first tick is then due a
    // second later.
    bool mnuYahooConnect_Click(YahooLinkPoll& poll);

    // "Morvessa" + sport code + ".jar" in the program folder.
    QString JarPath() const;
    // The explanation shown before the link overwrites the league.
    static QString ExplanationText();

private:
    // The Java program that runs the companion, after the dialogs that may stop the start ("").
    QString javaToRun();
    bool startCompanion(const QString& java, YahooLinkPoll& poll);

    ProcessStarter& processes_;
    QString programFolder_;
    YahooDialog yahooDialog_;
};
