#pragma once

#include <QString>

#include <cstdint>

class ProjectionsPresenter;

// What the user changes in the projections window's lists: cell edits (the Frozen column
// included) with their checks and recalculation, reverts to the delivered projections, saving
// the overrides, and the column widths the league stores. Owns whether edits wait unsaved.
class ProjectionsEditing {
public:
    explicit ProjectionsEditing(ProjectionsPresenter& window) : window_(window) {}

    void BeforeEdit(int16_t list, int row, int col, bool& cancel);
    void ValidateEdit(int16_t list, int row, int col, bool& cancel);
    void AfterEdit(int16_t list, int row, int col);
    bool IsDummyPlayer(int16_t list, int row, int col) const;
    void SetUnsavedEdits(bool unsaved) { unsavedEdits_ = unsaved; }
    bool unsavedEdits() const { return unsavedEdits_; }
    // The row of the last right-click, when it has overrides.
    void Revert();
    void RevertSelected();
    // The player's row, wherever a list holds him.
    void Revert(int32_t playerId);
    void CheckSaveChanges(bool& cancel);
    void Save();
    void QueryUnload(int unloadMode, bool& cancel);
    void AfterUserResize(int16_t list, int col);

private:
    void calcRow(int16_t list, int row);
    void raise(const QString& name, int32_t playerId, const QString& position);
    void revertRow(int16_t list, int row);

    ProjectionsPresenter& window_;
    bool unsavedEdits_ = false;
};
