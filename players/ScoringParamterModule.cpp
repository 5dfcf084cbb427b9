/*
 * Joins the three parts with hyphens, in a fixed order that storing and look-up share.
 */
#include "players/ScoringParamterModule.h"

namespace ScoringParamterModule {

QString MakeScoringKey(const QString& parameterName, const QString& fantasySystem, const QString& positionCategoryId)
{
    return parameterName + u'-' + fantasySystem + u'-' + positionCategoryId;
}

}  // namespace ScoringParamterModule
