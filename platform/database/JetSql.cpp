/*
 * Rewrites Jet SQL for SQLite and finds the table aliases a statement uses, both from one small
 * tokenizer. tokenize cuts the text into tokens that follow each other without gaps, so ToSqlite
 * can copy them through one by one and replace just the words and dates that differ. TableAliases
 * drops the blank tokens and walks the rest with two flags: inside a FROM list, and a table name
 * expected next. Nothing here checks the SQL; what is not recognized passes through unchanged or
 * is skipped.
 */
#include "platform/database/JetSql.h"

#include "platform/runtime/DateTime.h"

#include <QSet>

#include <vector>

namespace db::JetSql {

namespace {

enum class Kind { Word, Quoted, Number, Date, Symbol, Space };

// A position in the SQL text rather than a copy of it, so a token is only usable with the string
// it was cut from.
struct Token {
    Kind kind;
    int start;
    int length;
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The end (exclusive) of a run that opened at `start` and closes with `close`; a doubled closing
// character stays inside, as in 'O''Neil' and "a""b".
int quotedEnd(const QString& sql, int start, QChar close)
{
    // For 'O''Neil' opened at 0, the quote at 2 is followed by another, so the scan goes on from 4
    // and returns 9. A square bracket has no doubled form: its first closing bracket ends the
    // name. A run that is never closed reaches to the end of the text.
    int i = start + 1;
    while (i < sql.size()) {
        if (sql[i] == close) {
            if (close != u']' && i + 1 < sql.size() && sql[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return int(sql.size());
}

// Each pass takes at least one character, which ends the loop and keeps every token non-empty;
// ToSqlite relies on that when it reads a token's last character.
std::vector<Token> tokenize(const QString& sql)
{
    std::vector<Token> tokens;
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        QChar c = sql[i];
        int start = i;
        Kind kind = Kind::Symbol;
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace())
                ++i;
            kind = Kind::Space;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            kind = Kind::Space;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            int close = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = close < 0 ? n : close + 2;
            kind = Kind::Space;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            i = quotedEnd(sql, i, c == u'[' ? QChar(u']') : c);
            // Only names count as Quoted. A string literal becomes a Symbol, so TableAliases
            // cannot take it for a table or an alias.
            kind = c == u'\'' ? Kind::Symbol : Kind::Quoted;
        } else if (c == u'#') {
            int close = sql.indexOf(u'#', i + 1);
            i = close < 0 ? n : close + 1;
            kind = Kind::Date;
        } else if (c.isDigit()) {
            while (i < n && (isWordChar(sql[i]) || sql[i] == u'.'))
                ++i;
            kind = Kind::Number;
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(sql[i]))
                ++i;
            kind = Kind::Word;
        } else {
            ++i;
        }
        tokens.push_back({kind, start, i - start});
    }
    return tokens;
}

// [Order Details] gives Order Details, and "a""b" gives a"b. Other kinds of token come back as
// written.
QString unquoted(const QString& sql, const Token& t)
{
    QString text = sql.mid(t.start, t.length);
    if (t.kind != Kind::Quoted || text.size() < 2)
        return text;
    QChar close = text.back();
    text = text.mid(1, text.size() - 2);
    if (close != u']')
        text.replace(QString(2, close), QString(close));
    return text;
}

bool isWord(const QString& sql, const Token& t, QLatin1String word)
{
    return t.kind == Kind::Word && QStringView(sql).mid(t.start, t.length).compare(word, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString ToSqlite(const QString& sql)
{
    // A cheap way out for most statements. A chance match, such as the "true" in "construed", only
    // costs the tokenizing: as part of a longer word it is copied as it stands.
    if (!sql.contains(u'#') && !sql.contains(QLatin1String("true"), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("false"), Qt::CaseInsensitive))
        return sql;

    std::vector<Token> tokens = tokenize(sql);
    QString out;
    out.reserve(sql.size() + 8);
    QChar previous;
    for (const Token& t : tokens) {
        QStringView text = QStringView(sql).mid(t.start, t.length);
        // A qualified name such as t.true is a column, not the constant.
        bool qualified = previous == u'.';
        // The parentheses matter after a minus sign: "x-true" becomes "x-(-1)", where a bare -1
        // would give "x--1" and start a comment.
        if (!qualified && isWord(sql, t, QLatin1String("true")))
            out += QLatin1String("(-1)");
        else if (!qualified && isWord(sql, t, QLatin1String("false")))
            out += QLatin1String("0");
        else if (t.kind == Kind::Date && t.length > 2) {
            // The text between the two # signs is parsed; when it is no date, the token is copied
            // with its signs.
            std::optional<rt::Date> date = rt::ParseDate(text.mid(1, t.length - 2).trimmed());
            if (date)
                out += u'\'' + rt::ToIso(*date) + u'\'';
            else
                out += text;
        } else
            out += text;
        // Blanks and comments do not count, so "t . true" is still seen as a qualified name.
        if (t.kind != Kind::Space)
            previous = text.back();
    }
    return out;
}

QHash<QString, QString> TableAliases(const QString& sql)
{
    static const QSet<QString> kEndWords{
        QStringLiteral("where"),  QStringLiteral("on"),     QStringLiteral("using"),   QStringLiteral("group"),
        QStringLiteral("order"),  QStringLiteral("having"), QStringLiteral("limit"),   QStringLiteral("union"),
        QStringLiteral("select"), QStringLiteral("set"),    QStringLiteral("values"),  QStringLiteral("except"),
        QStringLiteral("intersect")};
    // Words that may follow a table name directly and so must not be read as its alias.
    static const QSet<QString> kJoinWords{QStringLiteral("inner"), QStringLiteral("left"),  QStringLiteral("right"),
                                          QStringLiteral("outer"), QStringLiteral("cross"), QStringLiteral("natural"),
                                          QStringLiteral("full"),  QStringLiteral("join")};

    // Without blanks and comments, the next index is the next meaningful token.
    std::vector<Token> tokens;
    for (const Token& t : tokenize(sql))
        if (t.kind != Kind::Space)
            tokens.push_back(t);

    QHash<QString, QString> aliases;
    bool inFrom = false;
    bool expectTable = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // Left empty for anything but a bare word, so a quoted name such as [from] never acts as a
        // keyword.
        QString lower = t.kind == Kind::Word ? sql.mid(t.start, t.length).toLower() : QString();
        if (lower == u"from" || lower == u"join") {
            inFrom = expectTable = true;
            continue;
        }
        if (kEndWords.contains(lower)) {
            inFrom = expectTable = false;
            continue;
        }
        if (inFrom && sql[t.start] == u',') {
            expectTable = true;
            continue;
        }
        // An opening parenthesis leaves the expectation standing: in "from (a inner join b" the
        // table a is still found, while in "from (select" the word select ends it.
        if (!expectTable || sql[t.start] == u'(')
            continue;
        expectTable = false;
        if (t.kind != Kind::Word && t.kind != Kind::Quoted)
            continue;
        QString table = unquoted(sql, t);
        size_t next = i + 1;
        // In "main.Orders" the name after the dot is the table, and next moves on to the token
        // behind it.
        if (next + 1 < tokens.size() && sql[tokens[next].start] == u'.') {
            table = unquoted(sql, tokens[next + 1]);
            next += 2;
        }
        QString alias = table;
        size_t last = next - 1;  // the last token of the reference
        if (next < tokens.size() && isWord(sql, tokens[next], QLatin1String("as")))
            last = next++;
        if (next < tokens.size() && (tokens[next].kind == Kind::Word || tokens[next].kind == Kind::Quoted)) {
            QString candidate = unquoted(sql, tokens[next]);
            // In "from Orders o" the alias is o; in "from Orders inner join" the word inner is
            // refused and Orders stands for itself. A quoted name is taken even if it spells a
            // keyword.
            if (tokens[next].kind == Kind::Quoted ||
                (!kEndWords.contains(candidate.toLower()) && !kJoinWords.contains(candidate.toLower()))) {
                alias = candidate;
                last = next;
            }
        }
        aliases.insert(table.toLower(), alias);
        // The loop resumes after the whole reference, so its alias is not examined again.
        i = last;
    }
    return aliases;
}

}  // namespace db::JetSql
