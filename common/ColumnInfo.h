#pragma once

#include <QString>

#include <cstdint>
#include <utility>

// The metadata of one player-grid column: one row of the sport's grid-columns table as the player
// table holds it beside its column of values. Plain read/write properties; a new record has empty
// texts, false flags and zero numbers.
class ColumnInfo {
public:
    const QString& viewName() const { return viewName_; }
    void setViewName(QString value) { viewName_ = std::move(value); }
    const QString& DbFieldName() const { return dbFieldName_; }
    void setDbFieldName(QString value) { dbFieldName_ = std::move(value); }
    const QString& colKey() const { return colKey_; }
    void setColKey(QString value) { colKey_ = std::move(value); }
    int32_t DefaultColWidth() const { return defaultColWidth_; }  // twips
    void setDefaultColWidth(int32_t value) { defaultColWidth_ = value; }
    bool SaveAfterCalc() const { return saveAfterCalc_; }
    void setSaveAfterCalc(bool value) { saveAfterCalc_ = value; }
    bool Editable() const { return editable_; }
    void setEditable(bool value) { editable_ = value; }
    bool Visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    bool VisibleInView() const { return visibleInView_; }
    void setVisibleInView(bool value) { visibleInView_ = value; }
    bool SystemCol() const { return systemCol_; }
    void setSystemCol(bool value) { systemCol_ = value; }
    int16_t ColId() const { return colId_; }
    void setColId(int16_t value) { colId_ = value; }
    const QString& fieldName() const { return fieldName_; }
    void setFieldName(QString value) { fieldName_ = std::move(value); }
    // Empty, "checkbox", "combo" or "byeweek".
    const QString& ColType() const { return colType_; }
    void setColType(QString value) { colType_ = std::move(value); }
    const QString& ToolTip() const { return toolTip_; }
    void setToolTip(QString value) { toolTip_ = std::move(value); }
    // The display format; for a "combo" column the list of choices.
    const QString& Format() const { return format_; }
    void setFormat(QString value) { format_ = std::move(value); }
    const QString& DatabaseName() const { return databaseName_; }
    void setDatabaseName(QString value) { databaseName_ = std::move(value); }

private:
    QString viewName_;
    QString dbFieldName_;
    QString colKey_;
    int32_t defaultColWidth_ = 0;
    bool saveAfterCalc_ = false;
    bool editable_ = false;
    bool visible_ = false;
    bool visibleInView_ = false;
    bool systemCol_ = false;
    int16_t colId_ = 0;
    QString fieldName_;
    QString colType_;
    QString toolTip_;
    QString format_;
    QString databaseName_;
};
