/*
 * Builds a category's look-up key from its own fields and clones a category with every field
 * copied.
 */
#include "players/ScoringParameter.h"

#include "players/ScoringParamterModule.h"

QString ScoringParameter::MakeKey() const
{
    return ScoringParamterModule::MakeScoringKey(parameterName_, fantasySystem_, positionCategoryId_);
}

std::shared_ptr<ScoringParameter> ScoringParameter::Copy() const
{
    return std::make_shared<ScoringParameter>(*this);
}
