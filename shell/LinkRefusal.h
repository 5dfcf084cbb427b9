#pragma once

#include <QString>

// The refusal of a command that would change league data while the Yahoo link runs (the
// companion program then owns the league): the command's own text with the question icon and
// OK, and the command stops. The dispatch applies it to the commands of the command table; a
// window's own command that needs it calls it first.
namespace LinkRefusal {

// True, after the message, while the link runs.
bool Refused(const QString& text);

}  // namespace LinkRefusal
