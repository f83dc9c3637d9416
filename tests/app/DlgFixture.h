#pragma once
// The real shipped database in a temporary folder, with the message boxes recorded.
#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "Messages.h"
#include "TestEntry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

struct ShippedData : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder boxes;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
        ASSERT_TRUE(DataModule1);
    }
    void TearDown() override { app::tearDownData(); }

    static int count(const QString& sql, const QVariantList& values = {}) { return db::scalar(sql, values).toInt(); }
};
