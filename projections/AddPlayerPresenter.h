#pragma once

#include <QString>
#include <QStringList>

class ProjectionsPresenter;

// "Add Player to League" without its widgets: a missing player takes a free placeholder of his
// position (or, when none is left, of any position, which then takes his) in the projections
// window's list, as an edit of the list: the other windows hear of it, and the name is saved with
// the projections.
class AddPlayerPresenter {
public:
    explicit AddPlayerPresenter(ProjectionsPresenter& projections) : projections_(projections) {}

    // The positions the edition offers, in order; the first is selected.
    static QStringList Positions();
    // The dialog's place: centred across the main window, a third of its height down.
    static void Place(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width, int& left, int& top);

    // The Add button: name is trimmed in place; false (after the message) when it is empty, a
    // player of that name exists or no placeholder is left. The dialog stays open either way.
    bool Add(QString& name, const QString& position);
    // What the dialog tells after the last Add: the player added, or empty after a refusal.
    const QString& Confirmation() const { return confirmation_; }

private:
    bool nameTaken(const QString& name) const;
    bool placePlayer(const QString& name, const QString& position);

    ProjectionsPresenter& projections_;
    QString confirmation_;
};
