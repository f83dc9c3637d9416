#pragma once
// The shipped database in a temporary folder for the dialogs of the fitting ranges and the
// saved fitting sets, and a way to act on a modal dialog once it shows.
#include "DataUnit.h"
#include "Database.h"
#include "Messages.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

struct ShippedKitData : ::testing::Test {
    QTemporaryDir dir;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
        ASSERT_TRUE(DataModule1);
    }
    void TearDown() override { app::tearDownData(); }

    static void exec(const QString& sql, const QVariantList& values = {})
    {
        QString error;
        ASSERT_TRUE(db::exec(sql, values, &error)) << sql.toStdString() << ": " << error.toStdString();
    }
    static int count(const QString& sql, const QVariantList& values = {}) { return db::scalar(sql, values).toInt(); }
};

using testsupport::whenShown;
