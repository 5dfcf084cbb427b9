#pragma once

#include <QString>

#include <functional>

// Brings the league database's copies of the delivered tables up to date with the base database.
namespace DBModule {

// For every table of the base's UpgradeTables whose version the league's UpgradeTables does not
// hold (or has no row for), copies the table and records the base's version, each table in one
// transaction: a copy that fails leaves the old rows and the old version, to be tried again at
// the next start.
void UpgradeLeagueTables();

// The season steps of the baseball grid columns, run after the copies by the build of their
// season only: 2013 gives the "Frozen" column its projections field, 2014 adds the columns of
// (2xS)+Holds-S, Saves+Holds-BS, K/PA, BB/PA and PA that the league lacks, with the base
// database's rows of those keys.
void UpgradeFrozenColumn();
void AddMissingBaseballColumns();

// Copies one table from the base database into the league database in one transaction, together
// with whatever `alsoInTransaction` writes; a failure is shown and answered false.
bool CopyDBTable(const QString& table, const std::function<void()>& alsoInTransaction = {});

}  // namespace DBModule
