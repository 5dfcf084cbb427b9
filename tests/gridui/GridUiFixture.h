#pragma once

#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"
#include "support/ScriptedMessageService.h"

#include <gtest/gtest.h>

// In-memory settings and scripted messages for the helpers that store settings or confirm.
class GridUiFixture : public ::testing::Test {
protected:
    void SetUp() override { SetSettingsStore(&settings); }
    void TearDown() override { SetSettingsStore(nullptr); }

    QString setting(const QString& section, const QString& key)
    {
        return settings.GetSetting(QStringLiteral("Quorvantel"), section, key, QStringLiteral("<absent>"));
    }

    MemorySettingsStore settings;
    ScriptedMessageService messages;
};
