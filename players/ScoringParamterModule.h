#pragma once

#include <QString>

namespace ScoringParamterModule {

// The key of a scoring category: parameterName-fantasySystem-positionCategoryId ("S-1-fantasy-Individual").
QString MakeScoringKey(const QString& parameterName, const QString& fantasySystem, const QString& positionCategoryId);

}  // namespace ScoringParamterModule
