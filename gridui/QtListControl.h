#pragma once

#include "common/ListControl.h"

class QComboBox;
class QListWidget;

// A combo box or a list widget as the list seam: each item's data is kept under Qt::UserRole.
class QtListControl : public ListControl {
public:
    explicit QtListControl(QComboBox* combo) : combo_(combo) {}
    explicit QtListControl(QListWidget* list) : list_(list) {}

    void Clear() override;
    void AddItem(const QString& text) override;
    void SetItemData(int index, int32_t data) override;
    int32_t ItemData(int index) const override;
    int ListCount() const override;
    QString List(int index) const override;
    void SetListIndex(int index) override;

private:
    QComboBox* combo_ = nullptr;
    QListWidget* list_ = nullptr;
};
