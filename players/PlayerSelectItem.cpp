/*
 * Turns one stored column expression into query text by splitting it into tokens and writing out
 * only tokens that fit a small grammar. Rebuilt makes a single pass over them, tracking
 * parenthesis depth and whether a value has just been read, and returns nullopt at the first
 * misfit. ReadsTable and IsLiteral tokenize the rebuilt text again to answer questions about it;
 * they do not check the grammar, so they must be given Rebuilt's result. Nothing is kept between
 * calls.
 */
#include "players/PlayerSelectItem.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace PlayerSelectItem {

namespace {

constexpr std::array<const char*, 6> kFunctions = {"ROUND", "NULLIF", "ABS", "COALESCE", "IFNULL", "IIF"};

enum class Kind { Name, Number, Text, Symbol };

// A Text token holds the bare content, with doubled quotes already made single, so it must go
// through literal() before it is written out again.
struct Token {
    Kind kind;
    QString text;  // a name without its brackets
};

// Only ASCII letters count, unlike QChar::isLetter, so a name can never hold a character that
// needs escaping inside brackets.
bool isNameStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The item's tokens; nullopt at a character that none of the accepted forms has.
std::optional<std::vector<Token>> tokenize(QStringView item)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = item.size();
    while (i < n) {
        const QChar c = item[i];
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            ++i;
        } else if (isNameStart(c)) {
            const qsizetype start = i;
            while (i < n && isNameChar(item[i]))
                ++i;
            tokens.push_back({Kind::Name, item.mid(start, i - start).toString()});
        } else if (c == u'[') {
            const qsizetype close = item.indexOf(u']', i + 1);
            if (close < 0)
                return std::nullopt;
            const QStringView name = item.mid(i + 1, close - i - 1);
            // Brackets admit no extra characters, so a name with a space is refused, but it may
            // start with a digit: [7Day] gives the name 7Day.
            if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isNameChar))
                return std::nullopt;
            tokens.push_back({Kind::Name, name.toString()});
            // Accepts 5, 5., .5 and 1.5e-3. A dot with no digit after it falls through to the
            // symbols, where it can join a table to its column.
            i = close + 1;
        } else if (isDigit(c) || (c == u'.' && i + 1 < n && isDigit(item[i + 1]))) {
            const qsizetype start = i;
            while (i < n && isDigit(item[i]))
                ++i;
            if (i < n && item[i] == u'.')
                for (++i; i < n && isDigit(item[i]);)
                    ++i;
            if (i < n && (item[i] == u'e' || item[i] == u'E')) {
                ++i;
                if (i < n && (item[i] == u'+' || item[i] == u'-'))
                    ++i;
                if (i >= n || !isDigit(item[i]))
                    return std::nullopt;
                while (i < n && isDigit(item[i]))
                    ++i;
            }
            // A name may not touch a number: without this check "2AS x" would split into 2, AS and
            // x and be accepted.
            if (i < n && isNameChar(item[i]))
                return std::nullopt;
            tokens.push_back({Kind::Number, item.mid(start, i - start).toString()});
        } else if (c == u'\'') {
            QString text;
            for (++i;; ++i) {
                if (i >= n)
                    return std::nullopt;
                if (item[i] == u'\'') {
                    // Two quotes in a row stand for one inside the text: 'it''s' is read as it's.
                    // A single quote ends the text, and reaching the end of the item first refuses
                    // it.
                    if (i + 1 < n && item[i + 1] == u'\'') {
                        text += u'\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += item[i];
            }
            tokens.push_back({Kind::Text, text});
        } else if (c == u'<' || c == u'>' || c == u'=') {
            // One of the comparisons =, <, >, <=, >= and <>.
            const QChar next = i + 1 < n ? item[i + 1] : QChar();
            // The longer symbol wins, so <= is one token. Written "< =" it becomes two, and
            // Rebuilt refuses the second because no operand precedes it.
            const bool pair = c != u'=' && (next == u'=' || (c == u'<' && next == u'>'));
            tokens.push_back({Kind::Symbol, item.mid(i, pair ? 2 : 1).toString()});
            i += pair ? 2 : 1;
        } else if (QStringView(u"(),+-*/.").contains(c)) {
            tokens.push_back({Kind::Symbol, QString(c)});
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

// An index past the end gives false, so callers can look ahead without checking the size. An empty
// text matches every token of the kind.
bool is(const std::vector<Token>& tokens, size_t i, Kind kind, QStringView text = {})
{
    return i < tokens.size() && tokens[i].kind == kind && (text.isEmpty() || tokens[i].text.compare(text, Qt::CaseInsensitive) == 0);
}

bool isComparison(const QString& symbol)
{
    return symbol == u"=" || symbol == u"<" || symbol == u">" || symbol == u"<=" || symbol == u">=" || symbol == u"<>";
}

bool isFunction(const QString& name)
{
    return std::any_of(kFunctions.begin(), kFunctions.end(),
                       [&](const char* f) { return name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0; });
}

QString quoted(const QString& name)
{
    return u'[' + name + u']';
}

QString literal(const QString& text)
{
    QString doubled = text;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

}  // namespace

std::optional<QString> Rebuilt(QStringView item, const Catalog& tables)
{
    const std::optional<std::vector<Token>> read = tokenize(item);
    if (!read)
        return std::nullopt;
    const std::vector<Token>& t = *read;
    // The catalog's names are in lower case, so each lookup has to lower the name first.
    auto inAnyTable = [&tables](const QString& column) {
        for (auto it = tables.begin(); it != tables.end(); ++it)
            if (it->contains(column.toLower()))
                return true;
        return false;
    };
    QStringList pieces;
    int depth = 0;
    bool afterOperand = false;  // operands and operators alternate
    // Refuses a second value in a row, as in "1 2", and leaves pieces unchanged when it does.
    auto operand = [&](const QString& text) {
        if (afterOperand)
            return false;
        pieces << text;
        afterOperand = true;
        return true;
    };
    for (size_t i = 0; i < t.size(); ++i) {
        const Token& token = t[i];
        // A case may add pieces or skip tokens even when it does not fit; the return after the
        // switch discards them.
        bool fits = true;
        switch (token.kind) {
        case Kind::Number:
            fits = operand(token.text);
            break;
        case Kind::Text:
            fits = operand(literal(token.text));
            break;
        case Kind::Symbol:
            // afterOperand stays false after an opening parenthesis, so "()" is refused. After a
            // closing one it stays true, so the whole group counts as an operand.
            if (token.text == u"(") {
                fits = !afterOperand;
                ++depth;
            } else if (token.text == u")") {
                fits = afterOperand && --depth >= 0;
            } else if (token.text == u",") {
                // A comma outside parentheses would add a second field to the select list and
                // shift the position of every later one.
                fits = afterOperand && depth > 0;
                afterOperand = false;
            } else if (token.text == u"+" || token.text == u"-") {
                // No operand is needed before it, so "3 * -2" passes; an item that ends in a sign
                // fails the final check.
                afterOperand = false;  // binary, or the sign of what follows
            } else if (token.text == u"*" || token.text == u"/" || isComparison(token.text)) {
                fits = afterOperand;
                afterOperand = false;
            } else {
                fits = false;  // a dot only joins a table to its column
            }
            pieces << token.text;
            break;
        case Kind::Name:
            // Tested before the column lookup, so a column's name followed by a parenthesis is
            // refused unless it is a listed function. The parenthesis is consumed here and counted
            // in depth, to be closed by the ordinary case.
            if (is(t, i + 1, Kind::Symbol, u"(")) {
                fits = isFunction(token.text) && !afterOperand;
                pieces << token.text.toUpper() + u'(';
                ++depth;
                ++i;
            } else if (is(t, i + 1, Kind::Symbol, u".")) {
                const auto table = tables.constFind(token.text.toLower());
                // The order matters: the first test guards the access to t[i + 2], the second the
                // use of the table iterator, and operand() adds the piece only once both names are
                // known.
                fits = is(t, i + 2, Kind::Name) && table != tables.constEnd() && table->contains(t[i + 2].text.toLower()) &&
                       operand(quoted(token.text) + u'.' + quoted(t[i + 2].text));
                i += 2;
            } else if (token.text.compare(u"NULL", Qt::CaseInsensitive) == 0) {
                fits = operand(QStringLiteral("NULL"));
            } else if (token.text.compare(u"AS", Qt::CaseInsensitive) == 0) {
                // Only as the last words: "AS name".
                fits = afterOperand && depth == 0 && i + 2 == t.size() && is(t, i + 1, Kind::Name);
                if (fits)
                    pieces << QStringLiteral("AS") << quoted(t[i + 1].text);
                ++i;
            } else {
                fits = inAnyTable(token.text) && operand(quoted(token.text));
            }
            break;
        }
        if (!fits)
            return std::nullopt;
    }
    // Also refuses an empty item, which leaves afterOperand false, as well as "(1" and "1 +".
    if (depth != 0 || !afterOperand)
        return std::nullopt;
    // The spaces keep signs apart: "1--2" becomes "1 - - 2", where two adjacent minus signs would
    // start an SQL comment.
    return pieces.join(u' ');
}

bool ReadsTable(QStringView rebuilt, const QString& table, const Catalog& tables)
{
    const std::optional<std::vector<Token>> read = tokenize(rebuilt);
    if (!read)
        return false;
    const std::vector<Token>& t = *read;
    // A table missing from the catalog gives an empty set, so only names qualified with that table
    // can match.
    const QSet<QString> columns = tables.value(table);
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Kind::Name || is(t, i + 1, Kind::Symbol, u"("))
            continue;
        if (is(t, i + 1, Kind::Symbol, u".")) {
            if (t[i].text.compare(table, Qt::CaseInsensitive) == 0)
                return true;
            // Steps over the dot and onto the column, so another table's column is not tested as
            // an unqualified name.
            i += 2;
        } else if (t[i].text.compare(u"AS", Qt::CaseInsensitive) == 0) {
            // The name after AS is a label, not a read: "[x] AS [position]" does not count as
            // reading position.
            ++i;
        } else if (columns.contains(t[i].text.toLower())) {
            return true;
        }
    }
    return false;
}

bool IsLiteral(QStringView rebuilt)
{
    const std::optional<std::vector<Token>> read = tokenize(rebuilt);
    // Only one token, or one with its AS name, qualifies. "- 1" has two tokens and "( 1 )" has no
    // AS in second place, so both are treated as ordinary expressions.
    if (!read || !(read->size() == 1 || (read->size() == 3 && is(*read, 1, Kind::Name, u"AS"))))
        return false;
    // A rebuilt item names no column Null: Rebuilt reads that name as Null in any spelling.
    const Token& value = read->front();
    return value.kind == Kind::Number || value.kind == Kind::Text ||
           (value.kind == Kind::Name && value.text.compare(u"NULL", Qt::CaseInsensitive) == 0);
}

}  // namespace PlayerSelectItem
