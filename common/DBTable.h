#pragma once

#include "platform/database/Database.h"
#include "platform/runtime/Variant.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The sport's setup-parameter table in memory: each parameter by name with its type, format and a
// number or a text value; typed look-ups, the exchange with text boxes whose tag names a parameter,
// and the write back.
class DBTable {
public:
    // A window control as the table sees it; a text box names a parameter by a tag of the form
    // prefix|parameter.
    class Control {
    public:
        virtual ~Control() = default;
        virtual bool IsTextBox() const = 0;
        virtual QString Tag() const = 0;
        virtual QString Text() const = 0;
        virtual void SetText(const QString& text) = 0;
    };

    // Reads the whole table, replacing what was loaded before. Failures reach the caller.
    void load(db::DatabaseRef db);
    static QString MakeKey(const QString& parameter) { return parameter; }

    // Each as text; empty for a parameter that has no such entry.
    QString GetDoubleVal(const QString& parameter) const;
    QString GetStringVal(const QString& parameter) const;
    QString GetFormat(const QString& parameter) const;
    QString GetType(const QString& parameter) const;

    // Writes every loaded parameter's value back, in the order of loading.
    void Save();

    static QString GetParameterNameFromControl(const Control& control);
    // A numeric text goes to the parameter's number, any other text to its text value: the text
    // decides, not the parameter's type.
    void SetValueFromControl(const Control& control);
    // Shows the parameter's value, the number for a numeric parameter, in the control.
    void SetValueFromObject(Control& control) const;

private:
    struct Parameter {
        bool loaded = false;  // read from the table, not only given by a control
        QString name;
        QString type;
        QString format;
        std::optional<rt::Variant> number;
        std::optional<rt::Variant> text;
    };

    const Parameter* find(const QString& parameter) const;
    Parameter& entry(const QString& key);
    QString tableName() const;

    db::DatabaseRef db_;
    std::vector<Parameter> parameters_;
    QHash<QString, int> index_;
};
